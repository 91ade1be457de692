/*
 * Applies the font size and family chosen on the settings page to the editor and stores both in
 * the settings under their own keys. The title box follows the size at three points larger.
 * Choosing a family also switches to the main page and reruns the show-all list.
 */
#include <QLineEdit>
#include <QTabWidget>

#include "app/gui/fenster.h"
#include "app/gui/settings_page.h"
#include "platform/form_building.h"
#include "platform/rich_text_memo.h"

namespace tq {

namespace {

// Changes only the family and keeps the widget's other font properties, such as its size.
void SetFamily(QWidget* widget, const QString& family) {
    QFont font = widget->font();
    font.setFamily(family);
    widget->setFont(font);
}

}  // namespace

void TFenster::ConnectEditorFont() {
    connect(EinstellSeite, &SettingsPage::EditorFontSizeChosen, this,
            [this] { FontSizesChange(); });
    connect(EinstellSeite, &SettingsPage::EditorFontChosen, this, [this] { FontListeChange(); });
}

void TFenster::FontSizesChange() {
    state_.EditorFontSize = EinstellSeite->EditorFontSize();
    SetPointSize(Editor(), state_.EditorFontSize);
    SetPointSize(TitleBox(), state_.EditorFontSize + 3);
    state_.Settings.SetSettingInt("fontsize", state_.EditorFontSize);
}

void TFenster::FontListeChange() {
    const QString name = EinstellSeite->EditorFontName();
    state_.EditorFontName = name.toStdString();
    state_.Settings.SetSetting("feldinhaltfont", state_.EditorFontName);
    SetFamily(Editor(), name);
    Registerkarten->setCurrentWidget(IdeenSeite);
    SeiteVolltextsuche->AlleAnzeigenClick();
}

}  // namespace tq
