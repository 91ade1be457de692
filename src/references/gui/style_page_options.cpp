/*
 * Moves the citation style's options between the style table in the program state and the page's
 * controls. ShowStyleOptions fills the controls from the table while filling_ is set, so that
 * StyleOptionEdited, which marks the style modified, ignores the changes the filling itself
 * causes. TakeStyleOptions writes the controls back into the table. Check boxes are held in the
 * table as the text "true" or "false".
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "references/gui/style_page.h"

namespace tq {

namespace {

std::string FlagText(const QCheckBox* box) {
    return box->isChecked() ? "true" : "false";
}

}  // namespace

void StylePage::ShowStyleOptions() {
    // std::exchange keeps the earlier value, so a call made while already filling leaves filling_
    // set when it returns.
    const bool wasFilling = std::exchange(filling_, true);
    const CitationStyleTable& style = state_.StyleTable;
    const auto text = [&style](StyleOption option) {
        return QString::fromStdString(style.Option(option));
    };
    QuellenHinweisTyp->setCurrentText(text(kQuellenHinweisTyp));
    NamensFormat->setCurrentText(text(kNamensFormat));
    Herausgeberformat->setCurrentText(text(kHerausgeberformat));
    NamensTrennzeichen->setText(text(kNamensTrennzeichen));
    LetztNamensTrennzeichen->setText(text(kLetztNamensTrennzeichen));
    etal->setText(text(kEtal));
    // Any text other than exactly "true", an empty option included, leaves the box unchecked.
    LetztenNamenUmdrehen->setChecked(style.Option(kLetztenNamenUmdrehen) == "true");
    AnhangAlleAutoren->setChecked(style.Option(kAnhangAlleAutoren) == "true");
    filling_ = wasFilling;
}

void StylePage::TakeStyleOptions() {
    CitationStyleTable& style = state_.StyleTable;
    style.Option(kQuellenHinweisTyp) = QuellenHinweisTyp->currentText().toStdString();
    style.Option(kNamensFormat) = NamensFormat->currentText().toStdString();
    style.Option(kNamensTrennzeichen) = NamensTrennzeichen->text().toStdString();
    style.Option(kLetztNamensTrennzeichen) = LetztNamensTrennzeichen->text().toStdString();
    style.Option(kLetztenNamenUmdrehen) = FlagText(LetztenNamenUmdrehen);
    style.Option(kEtal) = etal->text().toStdString();
    style.Option(kHerausgeberformat) = Herausgeberformat->currentText().toStdString();
    style.Option(kAnhangAlleAutoren) = FlagText(AnhangAlleAutoren);
}

void StylePage::StyleOptionEdited() {
    // A changed option is a changed style too: leaving the page offers to save it, as after an
    // edit of the templates.
    if (!filling_) {
        state_.StyleModified = true;
    }
}

}  // namespace tq
