/*
 * Turns a tool's parent panel grey while the mouse is over the tool, and gives the panel back the
 * colour of its own parent when the mouse leaves. AddHoverHighlight hooks both handlers to
 * OnHover.
 */
#include "platform/hover_highlight.h"

#include <QColor>
#include <QPalette>

#include "platform/form_building.h"
#include "platform/widget_events.h"

namespace tq {

namespace {

const QColor kHoverColour(0xCE, 0xCE, 0xCE);

}  // namespace

void DiyButtonEnter(QWidget* sender) {
    if (QWidget* panel = sender->parentWidget()) {
        // Without auto-fill, the panel would never paint the Window colour that SetBackground
        // sets.
        panel->setAutoFillBackground(true);
        SetBackground(panel, kHoverColour);
    }
}

void DIYButtonLeave(QWidget* sender) {
    QWidget* panel = sender->parentWidget();
    // Auto-fill stays on, and copying the grandparent's colour makes the panel blend back in.
    if (panel != nullptr && panel->parentWidget() != nullptr) {
        SetBackground(panel, panel->parentWidget()->palette().color(QPalette::Window));
    }
}

void AddHoverHighlight(QWidget* tool) {
    OnHover(
        tool, [tool] { DiyButtonEnter(tool); }, [tool] { DIYButtonLeave(tool); });
}

}  // namespace tq
