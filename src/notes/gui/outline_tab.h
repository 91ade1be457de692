#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QTreeWidget;

namespace tq {

// The outline tab beside the search tab: the outline tree with its tools for the levels shown,
// moving and indenting nodes, taking notes in and out, and printing. The window places it as
// its tab "SeiteGliederung" and reaches the tree only through the calls below.
class OutlineTab : public QWidget {
    Q_OBJECT

  public:
    explicit OutlineTab(QWidget* parent = nullptr);

    // The tree is drawn in the font size of the result list.
    void SetListFontSize(int size);
    // Draws the tree again, so its marks follow the item the window shows.
    void RedrawTree();
    // Coming back to the tab, only nodes of the shown note stay selected.
    void DeselectNodesNotStartingWith(const QString& title);
    // The result list took the click: the tree's selection turns grey, as no longer current.
    void GreySelection();
    // Opens the outline file of the settings; the outlines feature completes it.
    void IconGliederungClick() {}

  private:
    QComboBox* ComboBox1 = nullptr;
    QLabel* AnzahlGliederungItems = nullptr;
    QTreeWidget* Gliederung = nullptr;
};

}  // namespace tq
