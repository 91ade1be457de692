#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace tq {

// The editor shows a record text as plain text with one '\n' per paragraph break; its positions
// count UTF-16 code units from 0, a paragraph break being one of them. Records join lines with
// CR LF. Nothing else is changed on the way in either direction.

// CR LF, a lone CR and a lone LF each become one '\n'.
QString EditorTextFromRecord(std::string_view recordText);
// Every '\n' (and a line or paragraph separator that reached the editor) becomes CR LF.
std::string RecordTextFromEditor(QStringView editorText);

// A stretch of the editor text.
struct TextSpan {
    int start = 0;
    int length = 0;
};

// The paragraph that holds `position`, without its break. A position on a break belongs to the
// paragraph the break ends; positions outside the text are clamped into it.
TextSpan ParagraphSpanAt(QStringView text, int position);

// The first match of `needle` that lies wholly within the `count` characters from `from`,
// ignoring case; -1 when there is none, when the needle is empty or the window is.
int FindInWindow(QStringView text, QStringView needle, int from, int count);

}  // namespace tq
