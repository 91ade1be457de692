#pragma once

#include <QRect>
#include <QSize>

namespace tq {

// The pixel rules of the main window, apart from the widgets so they can be checked with plain
// numbers. Sizes and positions are pixels.

enum class IconBarSide { kTop, kLeft };
// How the settings file names the side: "oben" or "links".
const char* IconBarSideSettingText(IconBarSide side);

// The icon bar on the left: its distance from the window's edge and its width.
inline constexpr int kLeftIconBarSpacing = 10;
inline constexpr int kLeftIconBarWidth = 44;

// The page control fills the window beside or below the icon bar and ends at the same place
// either way. Its pages are switched only by icons, menus and keys, so it shows no tab row.
QRect PageAreaGeometry(IconBarSide side, QSize window);

// The left panel with the result list and the search: its width on a first start, and the width
// it never goes below, so that it cannot be lost from sight.
inline constexpr int kLeftPanelDefaultWidth = 340;
inline constexpr int kLeftPanelMinimumWidth = 150;
// The widest a stored width is believed; the widest window the settings give.
inline constexpr int kLeftPanelMaximumWidth = 10000;
// The space the left panel keeps below its search pages, with the main menu shown or hidden.
inline constexpr int kSearchPagesSpacingBelowMenu = 46;
inline constexpr int kSearchPagesSpacingWithoutMenu = 32;

// The left panel is narrowed so that the editor side keeps 500 pixels, but never below its
// minimum: on a narrow window the editor side gives way instead.
int LeftPanelWidthFor(int windowWidth, int panelWidth);

// Rows of the result list: tall enough for the excerpt while details are shown.
int ListRowHeight(bool showDetails, int listFontSize);
// The list holds whole rows only, in what the search pages leave after the reserve for their tab
// row and the controls around the list. The standard reserve was measured for another platform's
// fonts; the window passes what its controls really take once they are laid out.
inline constexpr int kListReserveStandard = 150;
int ListHeight(int rowHeight, int searchPagesHeight, int reserve = kListReserveStandard);
// The title column takes what the other columns leave.
int ListTitleColumnWidth(int gridWidth, int column0, int column1, int column2);

// The splitter moves only while the left panel stays wider than 350 and the editor side keeps
// more than 500 pixels.
bool SplitterMoveAllowed(int leftPanelWidth, int mouseX, int windowWidth);

// The bar inside the save icon that fills up towards the next autosave.
struct UnsavedChangesBarShape {
    QRect geometry;
    bool blue = false;
};
UnsavedChangesBarShape UnsavedChangesBar(int changeCounter, int autosaveThreshold,
                                         int savePanelWidth);

// Dialogs that follow the main window.
QRect CenteredOnWindow(QRect mainWindow, QSize dialog);
QRect CrossReferenceDialogGeometry(QRect mainWindow, int listWidth);

}  // namespace tq
