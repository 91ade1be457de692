#pragma once

#include <QColor>
#include <QWidget>

class QBoxLayout;
class QAction;
class QCheckBox;
class QColor;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace tq {

// Small makers for the controls of the program's forms: each gets its object name, its caption
// and its hint in one call. Texts are UTF-8.

// The main window's page control reaches below the window's bottom edge; a page keeps its own
// controls this far above its bottom.
inline constexpr int kPageBottomHidden = 48;

// Links drawn as text, e.g. the nodes of the back-link trees.
inline const QColor kLinkColour = Qt::blue;

template <class Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

QFrame* MakePanel(QWidget* parent, const char* name);
// A label shows its text as it stands, never as HTML.
QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption);
// A clickable picture drawn from the program's icons.
QLabel* MakeImage(QWidget* parent, const char* name, const char* icon, const char* hint = "",
                  int size = 22);
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption,
                        const char* hint = "");
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* caption);
QRadioButton* MakeRadioButton(QWidget* parent, const char* name, const char* caption);
QMenu* MakeMenu(QWidget* parent, const char* name);
QAction* MakeAction(QObject* owner, const char* name, const char* caption);

// A row of controls with a stretch after them.
QBoxLayout* MakeRow(std::initializer_list<QWidget*> widgets);

// The colour a panel fills its background with, where it fills it.
void SetBackground(QWidget* widget, const QColor& colour);

// The widget's font in another point size; a size a list cannot offer (0 or less) leaves it.
void SetPointSize(QWidget* widget, int size);

}  // namespace tq
