#include "platform/one_line_label.h"

#include <QFontMetrics>
#include <QResizeEvent>

namespace tq {

OneLineLabel::OneLineLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    // Neither a long text widens the dialog nor an empty one lets the rows below move up.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void OneLineLabel::SetFullText(const QString& text) {
    fullText_ = text;
    setToolTip(text);
    Elide();
}

QSize OneLineLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    return {QLabel::sizeHint().width(),
            fontMetrics().height() + margins.top() + margins.bottom() + 2 * margin()};
}

QSize OneLineLabel::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void OneLineLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Elide();
}

void OneLineLabel::Elide() {
    setText(fontMetrics().elidedText(fullText_, Qt::ElideRight, contentsRect().width()));
}

}  // namespace tq
