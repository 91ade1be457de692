/*
 * Applies a new editor font size or family, keeps it in the program state and stores it in the
 * settings.
 */
#include <QLineEdit>

#include "notes/gui/note_editor_panel.h"
#include "platform/form_building.h"
#include "platform/rich_text_memo.h"

namespace tq {

void NoteEditorPanel::FontSizesChange(int size) {
    state_.EditorFontSize = size;
    SetPointSize(Feldinhalt, state_.EditorFontSize);
    // The title stays three points larger than the text, e.g. 15 for an editor size of 12.
    SetPointSize(LabelTitel, state_.EditorFontSize + 3);
    state_.Settings.SetSettingInt("fontsize", state_.EditorFontSize);
}

void NoteEditorPanel::FontListeChange(const QString& name) {
    state_.EditorFontName = name.toStdString();
    state_.Settings.SetSetting("feldinhaltfont", state_.EditorFontName);
    QFont font = Feldinhalt->font();
    font.setFamily(name);
    Feldinhalt->setFont(font);
    window_.ShowMainPage();
    window_.ShowAllItems();
}

}  // namespace tq
