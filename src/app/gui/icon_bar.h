#pragma once

#include <QFrame>
#include <QSize>
#include <array>

#include "app/icon_bar_layout.h"

class QLabel;

namespace tq {

// The icon bar of the main window: the save icon with the unsaved-changes bar inside it, and the
// tools for a new note, keywords, cross-references, file links, footnotes, the bibliography, the
// manual and the settings. The window places it as its panel "IconLeiste", docks it on top or on
// the left through the layout it chooses, and acts on the clicks through the signals.
class IconBar : public QFrame {
    Q_OBJECT

  public:
    explicit IconBar(QWidget* parent = nullptr);

    // Puts the icons where the layout wants them; the bar keeps the layout for docking.
    void Arrange(const IconBarLayout& layout);
    // The save icon goes back to its first place; the other tools stay where they are.
    void ResetSaveIcon();
    IconBarSide Side() const { return layout_.side; }
    // Docks the bar along the top or the left edge of a client area of this size, above the page
    // control, which reaches under it.
    void Dock(QSize clientArea);
    // The unsaved-changes bar inside the save icon grows with the changes towards the autosave.
    void ShowUnsavedChanges(int changeCounter, int autosaveThreshold);

  Q_SIGNALS:
    void SaveClicked();
    void NewNoteClicked();
    void KeywordClicked();
    void CrossReferenceClicked();
    void FileLinkClicked();
    void FootnoteClicked();
    void BibliographyClicked();
    void ManualClicked();
    void SettingsClicked();

  private:
    IconBarLayout layout_ = IconBarLayoutFor(IconBarSide::kTop);
    QFrame* PanelIconSpeichern = nullptr;
    QFrame* PanelProgress = nullptr;
    // The tool panels after the save icon, in their order along the bar.
    std::array<QFrame*, kIconBarTools> tools_{};
};

}  // namespace tq
