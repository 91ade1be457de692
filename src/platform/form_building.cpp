/*
 * Builds the controls of the program's forms. Each maker creates a Qt control, layout or action
 * under the given parent or owner, sets its object name through Named, and turns the UTF-8 caption
 * and hint into QString. MakeRow lays widgets out left to right. SetBackground and SetPointSize
 * then adjust the palette or font of a widget that already exists.
 */
#include "platform/form_building.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "platform/icon_pictures.h"

namespace tq {

QFrame* MakePanel(QWidget* parent, const char* name) {
    return Named(new QFrame(parent), name);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption) {
    QLabel* label = Named(new QLabel(QString::fromUtf8(caption), parent), name);
    // Labels show titles, names and citations as the user typed them: "<b>" is no markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The pixmap is size by size device-independent pixels. An unknown icon name gives a null pixmap,
// so the label shows nothing but still carries its tool tip and hand cursor.
QLabel* MakeImage(QWidget* parent, const char* name, const char* icon, const char* hint, int size) {
    QLabel* image = Named(new QLabel(parent), name);
    image->setPixmap(IconPicture(QString::fromUtf8(icon), QSize(size, size)));
    image->setAlignment(Qt::AlignCenter);
    image->setToolTip(QString::fromUtf8(hint));
    image->setCursor(Qt::PointingHandCursor);
    return image;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
    QPushButton* button = Named(new QPushButton(QString::fromUtf8(caption), parent), name);
    button->setToolTip(QString::fromUtf8(hint));
    return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* caption) {
    return Named(new QCheckBox(QString::fromUtf8(caption), parent), name);
}

QRadioButton* MakeRadioButton(QWidget* parent, const char* name, const char* caption) {
    return Named(new QRadioButton(QString::fromUtf8(caption), parent), name);
}

QMenu* MakeMenu(QWidget* parent, const char* name) {
    return Named(new QMenu(parent), name);
}

QAction* MakeAction(QObject* owner, const char* name, const char* caption) {
    return Named(new QAction(QString::fromUtf8(caption), owner), name);
}

// The layout is created without a parent, so the caller must add it to a widget or another layout.
// The stretch after the widgets takes up the free width, which keeps them at their size hints and
// packed at the left.
QBoxLayout* MakeRow(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets) {
        row->addWidget(widget);
    }
    row->addStretch();
    return row;
}

// Only the palette's Window role changes. A widget paints that colour only when autoFillBackground
// is on, as DiyButtonEnter turns it on.
void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

// QFont rejects a point size of 0 or less with a warning, so such a size returns before the font
// is touched.
void SetPointSize(QWidget* widget, int size) {
    if (size <= 0) {
        return;
    }
    QFont font = widget->font();
    font.setPointSize(size);
    widget->setFont(font);
}

}  // namespace tq
