/*
 * Formats the editor's text from its markup, and lets the panel buttons add or remove marks.
 * FormatEditorRange builds a render request from the range, the search box text, the keyword list
 * and the editor font, plans the render from the editor's text, and applies the plan to the
 * editor. Other handlers call it for a single paragraph or, with kWholeTextRenderLength, for the
 * whole text. Bold and italic wrap the selection in two asterisks or one; heading and bullet
 * toggle '#' or '-' at the start of the caret's paragraph. Every button does nothing while the
 * editor may not write.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "app/gui/fenster.h"
#include "notes/gui/markup_applier.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/markup_render_plan.h"
#include "platform/rich_text_memo.h"
#include "platform/widget_events.h"

namespace tq {

void TFenster::ConnectMarkupButtons() {
    connect(PanelFeldInhalt->BoldButton(), &QPushButton::clicked, this,
            [this] { ButtonFettClick(); });
    connect(PanelFeldInhalt->ItalicButton(), &QPushButton::clicked, this,
            [this] { ButtonKursivClick(); });
    connect(PanelFeldInhalt->HeadingButton(), &QPushButton::clicked, this,
            [this] { ButtonUeberschriftClick(); });
    OnClick(PanelFeldInhalt->BulletButton(), [this] { ButtonSpiegelstrichClick(); });
    OnClick(PanelFeldInhalt->AssignedKeywords(), [this] { PanelVergebeneKeywordsClick(); });
}

void TFenster::FormatEditorRange(int start, int length, bool highlightKeywords) {
    RenderRequest request;
    request.start = start;
    request.length = length;
    request.highlightKeywords = highlightKeywords;
    request.searchBoxText = SeiteVolltextsuche->QueryText().toStdString();
    request.keywords = &state_.KeywordList;
    request.editorFontSize = state_.EditorFontSize;
    request.editorFontName = state_.EditorFontName;
    // The plan gets the editor's whole text; the request's start and length name the range to
    // format.
    ApplyRenderPlan(*Editor(), PlanEditorRender(Editor()->Text(), request));
}

void TFenster::FormatEditorParagraphAt(int position) {
    const TextSpan paragraph = Editor()->ParagraphAt(position);
    FormatEditorRange(paragraph.start, paragraph.length, false);
}

namespace {

// Wraps the selection in the marks, or puts both down empty with the caret between them.
void WrapSelectionOrInsertMarks(TFenster& window, RichTextMemo& editor, const QString& mark) {
    if (editor.SelectionLength() > 0) {
        // The selection is trimmed before it is wrapped, and a blank follows the closing mark:
        // selecting " word " for bold inserts "**word** ".
        window.InsertTextAtCaret(mark + editor.SelectedText().trimmed() + mark + u' ');
        window.FormatEditorParagraphAt(editor.CaretPosition());
    } else {
        window.InsertTextAtCaret(mark + mark);
        // The caret steps back over the closing mark: for bold it moves back two characters and
        // lands between the two pairs.
        editor.SetCaretPosition(editor.CaretPosition() - static_cast<int>(mark.size()));
    }
}

}  // namespace

void TFenster::ButtonFettClick() {
    if (EditorMayWrite()) {
        WrapSelectionOrInsertMarks(*this, *Editor(), QStringLiteral("**"));
    }
}

void TFenster::ButtonKursivClick() {
    if (EditorMayWrite()) {
        WrapSelectionOrInsertMarks(*this, *Editor(), QStringLiteral("*"));
    }
}

void TFenster::ButtonUeberschriftClick() {
    ToggleParagraphMark(u'#');
}

void TFenster::ButtonSpiegelstrichClick() {
    ToggleParagraphMark(u'-');
}

void TFenster::ToggleParagraphMark(QChar mark) {
    if (!EditorMayWrite()) {
        return;
    }
    const int caret = Editor()->CaretPosition();
    const TextSpan paragraph = Editor()->ParagraphAt(caret);
    const QStringView text = Editor()->Text();
    // A paragraph that starts with the mark loses it; any other paragraph gets the mark and a
    // blank at its start.
    if (paragraph.length > 0 && text.at(paragraph.start) == mark) {
        // The mark goes with its blank; a character after it that is no blank belongs to the text.
        const int markLength = paragraph.length > 1 && text.at(paragraph.start + 1) == u' ' ? 2 : 1;
        Editor()->Select(paragraph.start, markLength);
        Editor()->CutPlainText();
        // The caret moves back by the length that was removed, but never before the paragraph
        // start: caret 11 in a paragraph at 10 that starts with "# " gives max(9, 10) = 10.
        Editor()->SetCaretPosition(std::max(caret - markLength, paragraph.start));
    } else {
        Editor()->SetCaretPosition(paragraph.start);
        InsertTextAtCaret(QString(mark) + u' ');
        // The two inserted characters push the caret two places on, so it stays at the same place
        // in the text.
        Editor()->SetCaretPosition(caret + 2);
    }
    FormatEditorRange(paragraph.start, paragraph.length, false);
}

void TFenster::PanelVergebeneKeywordsClick() {
    // Only this button asks for keywords to be highlighted; every other call in these handlers
    // passes false.
    FormatEditorRange(0, kWholeTextRenderLength, true);
}

}  // namespace tq
