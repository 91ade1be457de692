#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "app/gui/fenster.h"
#include "platform/rich_text_memo.h"
#include "storage/safe_str_to_int.h"

namespace tq {

namespace {

void SetPointSize(QWidget* widget, int size) {
    if (size <= 0) {
        return;
    }
    QFont font = widget->font();
    font.setPointSize(size);
    widget->setFont(font);
}

void SetFamily(QWidget* widget, const QString& family) {
    QFont font = widget->font();
    font.setFamily(family);
    widget->setFont(font);
}

}  // namespace

void TFenster::ConnectEditorFont() {
    connect(FontSizes, &QComboBox::textActivated, this, [this] { FontSizesChange(); });
    connect(FontListe, &QComboBox::textActivated, this, [this] { FontListeChange(); });
}

void TFenster::FontSizesChange() {
    state_.EditorFontSize = SafeStrToInt(FontSizes->currentText().toStdString());
    SetPointSize(FontBeispiel, state_.EditorFontSize);
    SetPointSize(Feldinhalt, state_.EditorFontSize);
    SetPointSize(LabelTitel, state_.EditorFontSize + 3);
    state_.Settings.SetSettingInt("fontsize", state_.EditorFontSize);
}

void TFenster::FontListeChange() {
    const QString name = FontListe->currentText();
    state_.EditorFontName = name.toStdString();
    state_.Settings.SetSetting("feldinhaltfont", state_.EditorFontName);
    SetFamily(Feldinhalt, name);
    FontBeispiel->setText(name);
    SetFamily(FontBeispiel, name);
    Registerkarten->setCurrentWidget(IdeenSeite);
    AlleAnzeigenClick();
}

}  // namespace tq
