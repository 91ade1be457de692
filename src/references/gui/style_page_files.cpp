#include <QLabel>
#include <QTabWidget>

#include "base/program_error.h"
#include "references/full_citation.h"
#include "references/gui/style_page.h"
#include "references/style_file.h"
#include "references/style_preview.h"
#include "storage/text_file.h"

namespace tq {

namespace {

constexpr const char* kStyleNameMark = ".tqstyle";
constexpr const char* kStyleEditedQuestion =
    "Sie haben die Zitierrichtlinie verändert.Sollen die Änderungen gespeichert werden?";

}  // namespace

void StylePage::RunCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const ProgramError& error) {
        seams_.ShowMessageBubble(error.what());
    }
}

void StylePage::StyleSeiteShow() {
    const bool wasFilling = std::exchange(filling_, true);
    RegisterPtyp->setCurrentIndex(0);
    const std::string name = StyleNameInUse(state_.Settings);
    LabelNameRichtlinie->setText(QStringLiteral("Zitierrichtlinie: ") +
                                 QString::fromStdString(name));
    // No name (after "Neu") names no file; the style in memory stays, as for a missing file.
    if (!name.empty()) {
        RunCommand([this, &name] {
            const std::string path = StyleFilePath(state_, name);
            if (FileExists(path)) {
                LoadStyleOfProgram(state_, path);
            }
        });
    }
    ShowStyleOptions();
    ShowTemplatePage(kBookTemplate);
    LabelVorschau->setText(QString::fromStdString(FillStyleSample(state_.StyleTable)));
    state_.StyleModified = false;
    filling_ = wasFilling;
}

void StylePage::StyleSeiteExit() {
    if (state_.StyleModified && seams_.ConfirmDefaultYes(kStyleEditedQuestion)) {
        ButtonspeichernClick();
    }
}

bool StylePage::OfferToSaveBeforeTheEnd() {
    if (!state_.StyleModified) {
        return true;
    }
    if (!seams_.ConfirmDefaultYes(kStyleEditedQuestion)) {
        state_.StyleModified = false;
        return true;
    }
    return SaveStyleAskingItsName();
}

void StylePage::SaveEditedStyleWithoutAsking() {
    if (!state_.StyleModified) {
        return;
    }
    TakeStyleOptions();
    // A style without a name has no file to go to, and there is nobody to ask for one.
    SaveStyleUnderNameInUse(seams_, state_);
    state_.StyleModified = false;
}

void StylePage::ButtonspeichernClick() {
    RunCommand([this] { SaveStyleAskingItsName(); });
}

bool StylePage::SaveStyleAskingItsName() {
    TakeStyleOptions();
    const std::optional<std::string> answer =
        seams_.AskForText("Zitierrichtlinie", "Name:", StyleNameInUse(state_.Settings));
    if (!answer) {
        return false;  // cancelled: nothing is saved
    }
    std::string name = *answer;
    if (name.empty()) {
        seams_.ShowMessageBubble("Bitte benennen Sie diese Richtlinie");
        name = "noname";
    }
    name = StyleFileNameFor(name);
    const std::string path = StyleFilePath(state_, name);
    // The label names the style once it is saved (StyleSeiteShow below), not before.
    EnsureStyleFolder(state_);
    SaveStyleOfProgram(seams_, state_, path);
    SetStyleNameInUse(state_.Settings, name);
    StyleSeiteShow();
    return true;
}

void StylePage::Image18Click() {
    RunCommand([this] {
        const Seams::PickedFile picked = seams_.PickFileToOpen(
            "Zitierrichtlinie öffnen", StyleFolderPath(state_), "Tq. Richtlinien (*.tqstyle)");
        if (!picked.file || picked.file->find(kStyleNameMark) == std::string::npos) {
            return;
        }
        // A style chosen elsewhere is taken into the style folder, where the setting names it.
        const std::optional<std::string> name =
            CopyStyleIntoFolder(state_, *picked.file, [this](const std::string& fileName) {
                return seams_.ConfirmDefaultNo(ReplaceStyleQuestion(fileName));
            });
        if (!name) {
            return;  // the style of that name stays, and so does the one shown
        }
        SetStyleNameInUse(state_.Settings, *name);
        StyleSeiteShow();
    });
}

void StylePage::ButtonFelderleerenClick() {
    const bool wasFilling = std::exchange(filling_, true);
    for (int column = 1; column <= kStyleColumns; ++column) {
        for (int row = 1; row <= kStyleRows; ++row) {
            SetGridCell(column, row, QString());
        }
    }
    filling_ = wasFilling;
    LabelNameRichtlinie->setText(QStringLiteral("Zitierrichtlinie"));
    SetStyleNameInUse(state_.Settings, "");
}

void StylePage::ButtonAusgabeClick() {
    RunCommand([this] {
        WriteExactPreview(state_, seams_, static_cast<StylePageIndex>(ShownTemplate()));
    });
}

}  // namespace tq
