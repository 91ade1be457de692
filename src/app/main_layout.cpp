#include "app/main_layout.h"

#include <algorithm>
#include <cmath>

namespace tq {

const char* IconBarSideSettingText(IconBarSide side) {
    return side == IconBarSide::kTop ? "oben" : "links";
}

QRect PageAreaGeometry(IconBarSide side, QSize window) {
    if (side == IconBarSide::kTop) {
        return QRect(-3, 28, window.width() + 5, window.height() - 20);
    }
    // Beside the bar the pages start at the top of the client area, where the search tabs stay
    // in sight, and right of the bar, so that no icon covers the search line.
    constexpr int left = kLeftIconBarSpacing + kLeftIconBarWidth;
    return QRect(left, 0, window.width() + 5 - left, window.height() + 8);
}

int LeftPanelWidthFor(int windowWidth, int panelWidth) {
    const int width = windowWidth - panelWidth < 500 ? windowWidth - 500 : panelWidth;
    return std::max(width, kLeftPanelMinimumWidth);
}

int ListRowHeight(bool showDetails, int listFontSize) {
    return showDetails ? 65 : 2 * listFontSize - 2;
}

int ListHeight(int rowHeight, int searchPagesHeight, int reserve) {
    if (rowHeight <= 0) {
        return 0;
    }
    // Pascal's Trunc of a real quotient: towards zero, also for a page shorter than 150.
    const int rows =
        static_cast<int>(std::trunc((searchPagesHeight - reserve) / double(rowHeight)));
    return rowHeight * std::max(rows, 0);
}

int ListTitleColumnWidth(int gridWidth, int column0, int column1, int column2) {
    return gridWidth - (column0 + column1 + column2) - 15;
}

bool SplitterMoveAllowed(int leftPanelWidth, int mouseX, int windowWidth) {
    const int newWidth = leftPanelWidth + mouseX;
    return newWidth > 350 && newWidth < windowWidth - 500;
}

UnsavedChangesBarShape UnsavedChangesBar(int changeCounter, int autosaveThreshold,
                                         int savePanelWidth) {
    // A threshold of 0 or less only comes from a hand-edited settings file: the bar stays empty.
    const double ratio = autosaveThreshold > 0
                             ? std::clamp(double(changeCounter) / autosaveThreshold, 0.0, 1.0)
                             : 0.0;
    const int width = std::max(0, static_cast<int>(std::trunc((savePanelWidth - 30) * ratio)));
    return {QRect(10, 22, width, 4), width >= 2};
}

QRect CenteredOnWindow(QRect mainWindow, QSize dialog) {
    const int top = mainWindow.top() +
                    static_cast<int>(std::trunc((mainWindow.height() - dialog.height()) * 0.5));
    const int left = mainWindow.left() +
                     static_cast<int>(std::trunc((mainWindow.width() - dialog.width()) * 0.5));
    return QRect(QPoint(left, top), dialog);
}

QRect CrossReferenceDialogGeometry(QRect mainWindow, int listWidth) {
    return QRect(mainWindow.left() + 50, mainWindow.top() + 50, listWidth + 10,
                 mainWindow.height() - 50);
}

}  // namespace tq
