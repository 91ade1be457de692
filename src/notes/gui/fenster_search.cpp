#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include "app/gui/fenster.h"
#include "notes/search.h"
#include "notes/search_text.h"
#include "platform/string_grid.h"
#include "platform/widget_events.h"

namespace tq {

void TFenster::ConnectSearch() {
    OnClick(SuchEingabe, [this] { SuchEingabeClick(); });
    OnKeyDown(SuchEingabe, [this](int key) { SuchEingabeKeyDown(key); });
    OnKeyUp(SuchEingabe, [this](int) { SuchEingabeKeyUp(); });
    connect(OptionNurMarkierteZeigen, &QCheckBox::toggled, this,
            [this] { OptionNurMarkierteZeigenChange(); });
    connect(OptionAlphaSortIdee, &QCheckBox::toggled, this,
            [this] { OptionAlphaSortIdeeChange(); });
}

void TFenster::IndexNextRows(int rows) {
    tq::IndexNextRows(state_, rows);
}

void TFenster::SuchEingabeClick() {
    const std::string query = SuchEingabe->text().toStdString();
    const int filled = SearchResultList(
        state_, query, {OptionNurMarkierteZeigen->isChecked(), OptionAlphaSortIdee->isChecked()});
    if (filled == 0) {
        return;
    }
    ShowResultRows(filled + 1);
    TrimEmptyTrailingGridRows();
    if (Registerkarten->currentWidget() == IdeenSeite) {
        UpdateHitCountLabel();
    }
}

void TFenster::SuchEingabeKeyDown(int key) {
    Timer->stop();
    if (Registerkarten->currentWidget() != IdeenSeite) {
        seams_.ShowTimedMessage("Suchanfrage --> Wechsel zur Registerkarte \"Start\"", 1);
    }
    if (key == Qt::Key_Down) {
        Liste->SetRow(Liste->Row() + 1);
    } else if (key == Qt::Key_Up) {
        Liste->SetRow(Liste->Row() - 1);
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
               SuchEingabe->text().toUtf8().size() > 1) {
        SuchEingabeClick();
    }
    state_.FocusTarget = FocusControl::kSuchEingabe;
}

void TFenster::OptionNurMarkierteZeigenChange() {
    const QString query = SuchEingabe->text();
    if (query.isEmpty()) {
        // "#tag#" is part of every starred text, so "tag" finds them all.
        SuchEingabe->setText(QStringLiteral("tag"));
        SuchEingabeClick();
    } else if (query == QStringLiteral("tag")) {
        AlleAnzeigenClick();
    } else {
        SuchEingabeClick();
    }
}

void TFenster::OptionAlphaSortIdeeChange() {
    SuchEingabeClick();
    state_.Settings.SetSettingBool("optionalphasortidee", OptionAlphaSortIdee->isChecked());
}

}  // namespace tq
