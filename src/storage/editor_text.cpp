/*
 * Converts record text between the records' CR LF line form and the editor's single-'\n' form. It
 * also locates paragraphs and case-insensitive matches by UTF-16 index. The positions
 * ParagraphSpanAt and FindInWindow use refer to text in the form EditorTextFromRecord produces.
 */
#include "storage/editor_text.h"

#include <algorithm>

namespace tq {

QString EditorTextFromRecord(std::string_view recordText) {
    QString text = QString::fromUtf8(recordText.data(), static_cast<qsizetype>(recordText.size()));
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            out.append(u'\n');
            // A CR followed by LF is consumed as one break, so "a\r\nb" and "a\rb" both give
            // "a\nb".
            if (i + 1 < text.size() && text.at(i + 1) == u'\n') {
                ++i;
            }
        } else {
            out.append(c);
        }
    }
    return out;
}

std::string RecordTextFromEditor(QStringView editorText) {
    QString out;
    // Leaves room for one break per 16 characters, each growing by one unit as CR LF.
    out.reserve(editorText.size() + editorText.size() / 16);
    for (const QChar c : editorText) {
        if (c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            out.append(u"\r\n");
        } else {
            out.append(c);
        }
    }
    return out.toStdString();
}

TextSpan ParagraphSpanAt(QStringView text, int position) {
    const qsizetype size = text.size();
    const qsizetype at = std::clamp<qsizetype>(position, 0, size);
    // A break at `at` ends the paragraph that holds it.
    const qsizetype previousBreak = at == 0 ? -1 : text.lastIndexOf(u'\n', at - 1);
    const qsizetype nextBreak = text.indexOf(u'\n', at);
    const qsizetype start = previousBreak + 1;
    // Without a later break the paragraph runs to the end of the text.
    const qsizetype end = nextBreak < 0 ? size : nextBreak;
    // For "ab\ncd" and position 2, on the break: no earlier '\n' gives start 0, the next break is
    // at 2, so the span is {0, 2}.
    return {static_cast<int>(start), static_cast<int>(end - start)};
}

int FindInWindow(QStringView text, QStringView needle, int from, int count) {
    const int size = static_cast<int>(text.size());
    const int begin = std::max(from, 0);
    // Summed in long long, so from + count cannot overflow int for a large count.
    const int end =
        static_cast<int>(std::min<long long>(static_cast<long long>(from) + count, size));
    if (needle.isEmpty() || end - begin < needle.size()) {
        return -1;
    }
    // The match is searched in the window slice alone, so a match crossing the window's end is not
    // found; the hit is then shifted back by begin.
    const qsizetype hit = text.sliced(begin, end - begin).indexOf(needle, 0, Qt::CaseInsensitive);
    return hit < 0 ? -1 : begin + static_cast<int>(hit);
}

}  // namespace tq
