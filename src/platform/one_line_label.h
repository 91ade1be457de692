#pragma once

#include <QLabel>
#include <QString>

namespace tq {

// A label that always takes one line: a text too long for it ends in "…" instead of wrapping,
// so the controls below it never move when its text changes. The full text is its tool tip. Both
// show the text as it stands, never as HTML.
class OneLineLabel : public QLabel {
    Q_OBJECT

  public:
    explicit OneLineLabel(QWidget* parent = nullptr);

    void SetFullText(const QString& text);
    // One line high, whatever the text.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Elide();

    QString fullText_;
};

}  // namespace tq
