#pragma once

#include <QWidget>

namespace tq {

// The program's home-made buttons: an image or caption whose panel turns grey while the mouse is
// over it. Every page and bar of the main window shares these handlers.
void DiyButtonEnter(QWidget* sender);
void DIYButtonLeave(QWidget* sender);
// Hooks both handlers to the tool's hovering.
void AddHoverHighlight(QWidget* tool);

}  // namespace tq
