/*
 * Formats the editor text and applies emphasis, heading and list marks. FormatEditorRange fills a
 * RenderRequest from the program state and the search box. PlanEditorRender then plans the
 * rendering of the editor text, and the plan is applied to the editor. FormatEditorParagraphAt
 * narrows this to the paragraph at a position. The bold and italic buttons wrap the selection or
 * put down an empty pair of marks. The heading and list buttons switch a mark at the start of the
 * caret's paragraph.
 */
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "base/run_handler.h"
#include "notes/emphasis_marks.h"
#include "notes/gui/markup_applier.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/markup_render_plan.h"
#include "platform/rich_text_memo.h"
#include "platform/widget_events.h"

namespace tq {

void NoteEditorPanel::ConnectMarkupButtons() {
    connect(ButtonFett, &QPushButton::clicked, this,
            Handled(seams_, [this] { ButtonFettClick(); }));
    connect(ButtonKursiv, &QPushButton::clicked, this,
            Handled(seams_, [this] { ButtonKursivClick(); }));
    connect(ButtonUeberschrift, &QPushButton::clicked, this,
            Handled(seams_, [this] { ButtonUeberschriftClick(); }));
    OnClick(ButtonSpiegelstrich, Handled(seams_, [this] { ButtonSpiegelstrichClick(); }));
    OnClick(PanelVergebeneKeywords, Handled(seams_, [this] { PanelVergebeneKeywordsClick(); }));
}

void NoteEditorPanel::FormatEditorRange(int start, int length, bool highlightKeywords) {
    RenderRequest request;
    request.start = start;
    request.length = length;
    request.highlightKeywords = highlightKeywords;
    request.searchBoxText = window_.SearchText();
    // The request points at the state's keyword list and does not hold a copy of it.
    request.keywords = &state_.KeywordList;
    request.editorFontSize = state_.EditorFontSize;
    request.editorFontName = state_.EditorFontName;
    ApplyRenderPlan(*Feldinhalt, PlanEditorRender(Feldinhalt->Text(), request));
}

void NoteEditorPanel::FormatEditorParagraphAt(int position) {
    const TextSpan paragraph = Feldinhalt->ParagraphAt(position);
    FormatEditorRange(paragraph.start, paragraph.length, false);
}

namespace {

// Wraps the selection in the marks, or puts both down empty with the caret between them.
void WrapSelectionOrInsertMarks(NoteEditorPanel& panel, RichTextMemo& editor, const QString& mark) {
    if (editor.SelectionLength() > 0) {
        const QStringView textAfter =
            QStringView(editor.Text()).mid(editor.SelectionStart() + editor.SelectionLength());
        panel.InsertTextAtCaret(WrapSelectionInMarks(editor.SelectedText(), mark, textAfter));
        panel.FormatEditorParagraphAt(editor.CaretPosition());
    } else {
        panel.InsertTextAtCaret(mark + mark);
        // The caret steps back by one mark, e.g. "**" put in at 10 leaves it at 14, and it goes
        // back to 12.
        editor.SetCaretPosition(editor.CaretPosition() - static_cast<int>(mark.size()));
    }
}

}  // namespace

void NoteEditorPanel::ButtonFettClick() {
    if (EditorMayWrite()) {
        WrapSelectionOrInsertMarks(*this, *Feldinhalt, QStringLiteral("**"));
    }
}

void NoteEditorPanel::ButtonKursivClick() {
    if (EditorMayWrite()) {
        WrapSelectionOrInsertMarks(*this, *Feldinhalt, QStringLiteral("*"));
    }
}

void NoteEditorPanel::ButtonUeberschriftClick() {
    ToggleParagraphMark(u'#');
}

void NoteEditorPanel::ButtonSpiegelstrichClick() {
    ToggleParagraphMark(u'-');
}

void NoteEditorPanel::ToggleParagraphMark(QChar mark) {
    if (!EditorMayWrite()) {
        return;
    }
    const int caret = Feldinhalt->CaretPosition();
    const TextSpan paragraph = Feldinhalt->ParagraphAt(caret);
    const QStringView text = Feldinhalt->Text();
    // The length check keeps an empty paragraph from being read at its start.
    if (paragraph.length > 0 && text.at(paragraph.start) == mark) {
        // The mark goes with its blank; a character after it that is no blank belongs to the text.
        const int markLength = paragraph.length > 1 && text.at(paragraph.start + 1) == u' ' ? 2 : 1;
        Feldinhalt->Select(paragraph.start, markLength);
        Feldinhalt->CutPlainText();
        // The caret moves back with the text but never before the paragraph start, e.g. a caret
        // one past the start with a mark length of 2 lands on the start.
        Feldinhalt->SetCaretPosition(std::max(caret - markLength, paragraph.start));
    } else {
        Feldinhalt->SetCaretPosition(paragraph.start);
        InsertTextAtCaret(QString(mark) + u' ');
        // Moving the caret two places keeps it on the same character after the mark and blank go
        // in front.
        Feldinhalt->SetCaretPosition(caret + 2);
    }
    // The paragraph span is the one taken before the mark changed.
    FormatEditorRange(paragraph.start, paragraph.length, false);
}

void NoteEditorPanel::PanelVergebeneKeywordsClick() {
    // Renders the whole text with keyword highlighting.
    FormatEditorRange(0, kWholeTextRenderLength, true);
}

}  // namespace tq
