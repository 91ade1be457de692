#include "platform/one_line_label.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <QTextDocument>

namespace tq {

namespace {

// A tool tip is read as HTML whenever it looks like HTML; a text that does is escaped into HTML
// that shows it as it stands, on one line like the label.
QString PlainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text)) {
        return text;
    }
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

}  // namespace

OneLineLabel::OneLineLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    // Neither a long text widens the dialog nor an empty one lets the rows below move up.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void OneLineLabel::SetFullText(const QString& text) {
    fullText_ = text;
    setToolTip(PlainToolTip(text));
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
