#include "platform/rich_text_memo.h"

#include <QBrush>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/file_drag.h"

namespace tq {
namespace {

// The document keeps paragraph and line separators; the memo's text has '\n' for both.
void BreaksToNewlines(QString& text) {
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            c = u'\n';
        }
    }
}

// A line separator would make a paragraph inside a paragraph, which the text cannot show;
// everything that is inserted gets paragraph breaks instead.
QString WithParagraphBreaks(QString text) {
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

}  // namespace

RichTextMemo::RichTextMemo(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    connect(document(), &QTextDocument::contentsChange, this, &RichTextMemo::MirrorChange);
}

void RichTextMemo::MirrorChange(int position, int removed, int added) {
    // The document's final separator is no text, yet a change may count it among the removed
    // and the added characters.
    const int documentLength = std::max(document()->characterCount() - 1, 0);
    const int oldLength = TextLength();
    position = std::clamp(position, 0, std::min(oldLength, documentLength));
    removed = std::clamp(removed, 0, oldLength - position);
    added = std::clamp(added, 0, documentLength - position);
    if (oldLength - removed + added != documentLength) {
        // A report that does not add up: read it all rather than keep a wrong text.
        position = 0;
        removed = oldLength;
        added = documentLength;
    }
    QString stretch;
    if (added > 0) {
        QTextCursor reader(document());
        reader.setPosition(position);
        reader.setPosition(position + added, QTextCursor::KeepAnchor);
        // Raw characters, unlike toPlainText(), which turns non-breaking spaces into spaces.
        stretch = reader.selectedText();
        BreaksToNewlines(stretch);
    }
    if (handlingKeyPress_ && QStringView(text_).mid(position, removed) != stretch) {
        keysChangedText_ = true;
    }
    text_.replace(position, removed, stretch);
}

void RichTextMemo::SetText(const QString& text) {
    // QTextEdit::setPlainText would keep the character format at the caret; the document's own
    // starts from no formatting and without undo history.
    document()->setPlainText(WithParagraphBreaks(text));
    setTextCursor(QTextCursor(document()));
}

int RichTextMemo::FindText(QStringView needle, int from, int count) const {
    return FindInWindow(text_, needle, from, count);
}

TextSpan RichTextMemo::ParagraphAt(int position) const {
    return ParagraphSpanAt(text_, position);
}

int RichTextMemo::CaretPosition() const {
    return textCursor().position();
}

void RichTextMemo::SetCaretPosition(int position) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(position, 0, TextLength()));
    setTextCursor(cursor);
}

int RichTextMemo::SelectionStart() const {
    return textCursor().selectionStart();
}

int RichTextMemo::SelectionLength() const {
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void RichTextMemo::Select(int start, int length) {
    const int from = std::clamp(start, 0, TextLength());
    const int to = std::clamp(from + std::max(length, 0), from, TextLength());
    QTextCursor cursor = textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString RichTextMemo::SelectedText() const {
    return text_.mid(SelectionStart(), SelectionLength());
}

void RichTextMemo::InsertPlainText(const QString& text) {
    QTextCursor cursor = textCursor();
    // One block in the undo history, so that the formatting that follows can join it; Qt keeps
    // a plain insertion as a single step that nothing joins.
    cursor.beginEditBlock();
    cursor.insertText(WithParagraphBreaks(text));
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void RichTextMemo::BeginFormatting() {
    ++formattingDepth_;
}

void RichTextMemo::EndFormatting() {
    if (formattingDepth_ == 0) {
        return;
    }
    if (--formattingDepth_ == 0) {
        ApplyPendingFormatting();
    }
}

void RichTextMemo::ApplyPendingFormatting() {
    const std::vector<CharacterFormatRequest> runs =
        ChangedCharacterRuns(*document(), std::exchange(pendingCharacters_, {}));
    const std::vector<std::pair<int, QTextBlockFormat>> paragraphs =
        ChangedParagraphs(*document(), std::exchange(pendingParagraphs_, {}));
    if (runs.empty() && paragraphs.empty()) {
        return;
    }
    // Formatting a text just shown is no step the user could want to undo: with no history to
    // join, it is not recorded at all.
    QTextDocument& shown = *document();
    const bool recorded = shown.availableUndoSteps() > 0 || shown.availableRedoSteps() > 0;
    if (!recorded) {
        shown.setUndoRedoEnabled(false);
    }
    // A cursor of its own, so the caret and the selection stay where they are.
    QTextCursor cursor(&shown);
    cursor.joinPreviousEditBlock();
    for (const CharacterFormatRequest& run : runs) {
        cursor.setPosition(run.from);
        cursor.setPosition(run.to, QTextCursor::KeepAnchor);
        cursor.setCharFormat(run.format);
    }
    for (const auto& [position, format] : paragraphs) {
        cursor.setPosition(position);
        cursor.setBlockFormat(format);
    }
    cursor.endEditBlock();
    if (!recorded) {
        shown.setUndoRedoEnabled(true);
    }
}

void RichTextMemo::SetCharacterParameters(int start, int length,
                                          const CharacterParameters& parameters) {
    const int from = std::clamp(start, 0, TextLength());
    const int to = std::clamp(from + std::max(length, 0), from, TextLength());
    if (from == to) {
        return;
    }
    const auto has = [&parameters](CharacterMask bit) {
        return (parameters.mask & static_cast<unsigned>(bit)) != 0;
    };
    QTextCharFormat format;
    if (has(CharacterMask::kColour) && parameters.colour.isValid()) {
        format.setForeground(QBrush(parameters.colour));
    }
    if (has(CharacterMask::kFontName) && !parameters.fontName.isEmpty()) {
        format.setFontFamilies({parameters.fontName});
    }
    if (has(CharacterMask::kSize) && parameters.size > 0) {
        format.setFontPointSize(parameters.size);
    }
    if (has(CharacterMask::kStyles)) {
        // A style both added and removed ends up added.
        const std::pair<unsigned, bool> changes[] = {{parameters.stylesRemoved, false},
                                                     {parameters.stylesAdded, true}};
        for (const auto& [styles, on] : changes) {
            if ((styles & kStyleBold) != 0) {
                format.setFontWeight(on ? QFont::Bold : QFont::Normal);
            }
            if ((styles & kStyleItalic) != 0) {
                format.setFontItalic(on);
            }
            if ((styles & kStyleUnderline) != 0) {
                format.setFontUnderline(on);
            }
            if ((styles & kStyleStrikeOut) != 0) {
                format.setFontStrikeOut(on);
            }
        }
    }
    if (has(CharacterMask::kBackground) && parameters.background.isValid()) {
        format.setBackground(QBrush(parameters.background));
    }
    if (format.properties().isEmpty()) {
        return;
    }
    pendingCharacters_.push_back({from, to, format});
    if (formattingDepth_ == 0) {
        ApplyPendingFormatting();
    }
}

void RichTextMemo::SetParagraphMetrics(int start, int length, const ParagraphMetrics& metrics) {
    const int from = std::clamp(start, 0, TextLength());
    const int to = std::clamp(from + std::max(length, 0), from, TextLength());
    const double pixelsPerPoint = logicalDpiY() / 72.0;
    QTextBlockFormat format;
    format.setLeftMargin(metrics.followingLines * pixelsPerPoint);
    // Qt indents the first line on top of the left margin.
    format.setTextIndent((metrics.firstLine - metrics.followingLines) * pixelsPerPoint);
    format.setRightMargin(metrics.right * pixelsPerPoint);
    format.setTopMargin(metrics.before * pixelsPerPoint);
    format.setBottomMargin(metrics.after * pixelsPerPoint);
    // The last character of the stretch, not the position after it: a stretch that ends with
    // a paragraph break does not touch the next paragraph.
    pendingParagraphs_.push_back({from, std::max(from, to - 1), format});
    if (formattingDepth_ == 0) {
        ApplyPendingFormatting();
    }
}

ParagraphMetrics RichTextMemo::ParagraphMetricsAt(int position) const {
    const QTextBlockFormat format =
        document()->findBlock(std::clamp(position, 0, TextLength())).blockFormat();
    const double pointsPerPixel = 72.0 / logicalDpiY();
    ParagraphMetrics metrics;
    metrics.followingLines = format.leftMargin() * pointsPerPixel;
    metrics.firstLine = (format.leftMargin() + format.textIndent()) * pointsPerPixel;
    metrics.right = format.rightMargin() * pointsPerPixel;
    metrics.before = format.topMargin() * pointsPerPixel;
    metrics.after = format.bottomMargin() * pointsPerPixel;
    return metrics;
}

void RichTextMemo::SetEditorFont(const QString& name, int size) {
    QFont changed = font();
    if (!name.isEmpty() && changed.family() != name) {
        changed.setFamily(name);
    }
    if (size > 0 && changed.pointSizeF() != size) {
        changed.setPointSize(size);
    }
    if (changed != font()) {
        setFont(changed);
    }
}

QColor RichTextMemo::FontColour() const {
    return palette().color(QPalette::Text);
}

QColor RichTextMemo::BackgroundColour() const {
    return palette().color(QPalette::Base);
}

void RichTextMemo::CopyPlainText() {
    if (SelectionLength() > 0) {
        QGuiApplication::clipboard()->setText(SelectedText());
    }
}

void RichTextMemo::CutPlainText() {
    if (SelectionLength() == 0 || isReadOnly()) {
        return;
    }
    CopyPlainText();
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void RichTextMemo::PasteClipboardText() {
    if (isReadOnly()) {
        return;
    }
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.isEmpty()) {
        InsertPlainText(text);
    }
}

void RichTextMemo::SetReadOnlyReason(ReadOnlyReason reason, bool active) {
    const auto bit = static_cast<unsigned>(reason);
    readOnlyReasons_ = active ? (readOnlyReasons_ | bit) : (readOnlyReasons_ & ~bit);
    UpdateReadOnly();
}

bool RichTextMemo::HasReadOnlyReason(ReadOnlyReason reason) const {
    return (readOnlyReasons_ & static_cast<unsigned>(reason)) != 0;
}

void RichTextMemo::UpdateReadOnly() {
    const bool readOnly = readOnlyReasons_ != 0;
    if (readOnly != isReadOnly()) {
        setReadOnly(readOnly);
    }
}

void RichTextMemo::SetWordWrap(bool wrap) {
    setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    // Unwrapped text scrolls both ways, so both bars stay where the user expects them.
    setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(wrap ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn);
}

void RichTextMemo::ResetZoom(int fontSize) {
    // Zooming changes the control's font; the document follows it.
    QFont unzoomed = font();
    if (fontSize > 0 && unzoomed.pointSizeF() != fontSize) {
        unzoomed.setPointSize(fontSize);
        setFont(unzoomed);
    }
}

void RichTextMemo::keyPressEvent(QKeyEvent* event) {
    const QScopedValueRollback handling(handlingKeyPress_, true);
    heldKeys_.insert(event->key());
    Q_EMIT KeyDown(event->key(), event->modifiers());
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ShiftModifier) != 0) {
        // Qt would insert a line separator; the text knows only paragraphs.
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                        event->text(), event->isAutoRepeat(), event->count());
        QTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextMemo::inputMethodEvent(QInputMethodEvent* event) {
    const QScopedValueRollback handling(handlingKeyPress_, true);
    QTextEdit::inputMethodEvent(event);
}

void RichTextMemo::keyReleaseEvent(QKeyEvent* event) {
    QTextEdit::keyReleaseEvent(event);
    if (event->isAutoRepeat()) {
        return;
    }
    heldKeys_.remove(event->key());
    Q_EMIT KeyUp(event->key(), event->modifiers());
    keysChangedText_ = false;
}

void RichTextMemo::mousePressEvent(QMouseEvent* event) {
    Q_EMIT MouseDown(event->button(), event->position().toPoint());
    QTextEdit::mousePressEvent(event);
}

void RichTextMemo::mouseReleaseEvent(QMouseEvent* event) {
    QTextEdit::mouseReleaseEvent(event);
    Q_EMIT MouseUp(event->button(), event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        Q_EMIT Clicked();
    }
}

void RichTextMemo::mouseDoubleClickEvent(QMouseEvent* event) {
    QTextEdit::mouseDoubleClickEvent(event);
    Q_EMIT DoubleClicked();
}

void RichTextMemo::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    Q_EMIT Entered();
}

void RichTextMemo::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    // Releases that happen elsewhere never reach us.
    heldKeys_.clear();
    Q_EMIT Exited();
}

void RichTextMemo::enterEvent(QEnterEvent* event) {
    QTextEdit::enterEvent(event);
    Q_EMIT MouseEntered();
}

void RichTextMemo::leaveEvent(QEvent* event) {
    QTextEdit::leaveEvent(event);
    Q_EMIT MouseLeft();
}

void RichTextMemo::wheelEvent(QWheelEvent* event) {
    bool handled = false;
    Q_EMIT Wheel(event->angleDelta().y(), event->modifiers(), &handled);
    if (handled) {
        event->accept();
        return;
    }
    QTextEdit::wheelEvent(event);
}

QMimeData* RichTextMemo::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(SelectedText());
    return data;
}

bool RichTextMemo::canInsertFromMimeData(const QMimeData* source) const {
    return source != nullptr && source->hasText();
}

void RichTextMemo::dragEnterEvent(QDragEnterEvent* event) {
    // Dropped files are the main window's to link; here they would arrive as their paths.
    if (!DroppedLocalFiles(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    QTextEdit::dragEnterEvent(event);
}

void RichTextMemo::insertFromMimeData(const QMimeData* source) {
    if (source != nullptr && source->hasText()) {
        InsertPlainText(source->text());
    }
}

}  // namespace tq
