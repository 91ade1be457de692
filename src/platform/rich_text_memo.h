#pragma once

#include <QColor>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringView>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextEdit>
#include <vector>

#include "platform/format_changes.h"
#include "storage/editor_text.h"

class QMimeData;

namespace tq {

// Which character attributes a formatting request applies; the others stay as they are.
enum class CharacterMask : unsigned {
    kColour = 1,
    kFontName = 2,
    kSize = 4,
    kStyles = 8,
    kBackground = 16,
};

// Character styles, as a set of bits.
enum CharacterStyle : unsigned {
    kStyleBold = 1,
    kStyleItalic = 2,
    kStyleUnderline = 4,
    kStyleStrikeOut = 8,
};

struct CharacterParameters {
    unsigned mask = 0;  // CharacterMask bits
    QColor colour;
    QString fontName;
    int size = 0;                // points
    unsigned stylesAdded = 0;    // CharacterStyle bits
    unsigned stylesRemoved = 0;  // CharacterStyle bits
    QColor background;
};

// Paragraph metrics in points.
struct ParagraphMetrics {
    double firstLine = 0;
    double right = 0;
    double followingLines = 0;
    double before = 0;
    double after = 0;
};

// Why the memo does not take input at the moment; each reason is set and cleared on its own.
enum class ReadOnlyReason : unsigned {
    kNoCurrentRecord = 1,
    kOtherApplicationActive = 2,
};

// The rich-text memo the notes are edited in: plain text with formatting that lives only in the
// control. Positions count characters from 0, a paragraph break being one; its text is kept as
// a plain string beside the document, updated with every change, so that reading it costs
// nothing however long the note is. Copy, cut and paste move plain text only.
class RichTextMemo : public QTextEdit {
    Q_OBJECT

  public:
    explicit RichTextMemo(QWidget* parent = nullptr);

    // The text with '\n' for each paragraph break.
    const QString& Text() const { return text_; }
    int TextLength() const { return static_cast<int>(text_.size()); }
    // Replaces text, formatting and undo history; the caret goes to 0.
    void SetText(const QString& text);

    // Searches ignoring case; the match must lie within `count` characters from `from`.
    int FindText(QStringView needle, int from, int count) const;
    TextSpan ParagraphAt(int position) const;

    int CaretPosition() const;
    void SetCaretPosition(int position);
    int SelectionStart() const;
    int SelectionLength() const;
    // Selects `length` characters from `start`; the caret stands at the end.
    void Select(int start, int length);
    QString SelectedText() const;
    // Replaces the selection with plain text; the caret stands after it.
    void InsertPlainText(const QString& text);

    // Formatting, applied without moving the caret or the selection. Requests between
    // BeginFormatting and EndFormatting are applied together at the end, as one step of the undo
    // history joined to the edit that caused them, and only where they change what is shown:
    // re-rendering what is already rendered neither lays out the text again nor touches the
    // undo history, however long the text.
    void BeginFormatting();
    void EndFormatting();
    void SetCharacterParameters(int start, int length, const CharacterParameters& parameters);
    // Applies to every paragraph the stretch touches.
    void SetParagraphMetrics(int start, int length, const ParagraphMetrics& metrics);
    ParagraphMetrics ParagraphMetricsAt(int position) const;
    // Sets the control's font only when it differs, since a new font lays out the whole text.
    void SetEditorFont(const QString& name, int size);
    QColor FontColour() const;
    QColor BackgroundColour() const;

    // Plain-text clipboard.
    void CopyPlainText();
    void CutPlainText();
    void PasteClipboardText();

    void SetReadOnlyReason(ReadOnlyReason reason, bool active);
    bool HasReadOnlyReason(ReadOnlyReason reason) const;

    void SetWordWrap(bool wrap);
    // Back to the chosen font size after the control was zoomed.
    void ResetZoom(int fontSize);

    // Whether a key is held down at the moment (keys seen by this control).
    bool IsKeyHeld(int key) const { return heldKeys_.contains(key); }
    // Whether the keys pressed since the last reported release changed the text (not only its
    // formatting, the caret or the selection); read it while KeyUp is handled.
    bool KeysChangedText() const { return keysChangedText_; }

  Q_SIGNALS:
    // Before the control handles the key.
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // After the control has handled the release; auto-repeat releases are not reported.
    void KeyUp(int key, Qt::KeyboardModifiers modifiers);
    // Before the control handles the press.
    void MouseDown(Qt::MouseButton button, QPoint position);
    void MouseUp(Qt::MouseButton button, QPoint position);
    // A left click, after the control has placed the caret.
    void Clicked();
    void DoubleClicked();
    void Entered();
    void Exited();
    void MouseEntered();
    void MouseLeft();
    // Set *handled to keep the control from scrolling or zooming.
    void Wheel(int delta, Qt::KeyboardModifiers modifiers, bool* handled);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Text an input method composed counts as typed by the key that finished it.
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    void MirrorChange(int position, int removed, int added);
    // Applies the collected requests where they change something.
    void ApplyPendingFormatting();
    void UpdateReadOnly();

    QString text_;
    QSet<int> heldKeys_;
    bool handlingKeyPress_ = false;
    bool keysChangedText_ = false;
    unsigned readOnlyReasons_ = 0;
    int formattingDepth_ = 0;
    std::vector<CharacterFormatRequest> pendingCharacters_;
    std::vector<ParagraphFormatRequest> pendingParagraphs_;
};

}  // namespace tq
