#pragma once

#include <QMenuBar>

namespace tq {

// The main menu of the window: Datei, Bearbeiten, Ansicht and Hilfe. The window sets it as its
// menu bar "HauptMenu", shows or hides it, and acts on the items through the signals. No item has
// a shortcut of its own: the keys named in the captions are the window's.
class MainMenu : public QMenuBar {
    Q_OBJECT

  public:
    explicit MainMenu(QWidget* parent = nullptr);

  Q_SIGNALS:
    void SaveTriggered();
    void NewNoteTriggered();
    void NewReferenceTriggered();
    void KeywordTriggered();
    void CrossReferenceTriggered();
    void FileLinkTriggered();
    void FootnoteTriggered();
    void SettingsTriggered();
    void FullTextSearchTriggered();
    void OutlineTriggered();
    void BibliographyTriggered();
    // "Hilfe" acts itself instead of opening a menu.
    void HelpTriggered();
};

}  // namespace tq
