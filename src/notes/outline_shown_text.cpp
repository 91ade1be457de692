#include "notes/outline_shown_text.h"

#include <QChar>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace tq {

namespace {

// A line this short is always laid out whole; a longer one is measured in prefixes of this many
// characters, doubled until one runs past the width.
constexpr qsizetype kFirstMeasuredLength = 256;
// Characters kept past the measured prefix, so that kerning or a ligature at the cut cannot move
// a glyph that is still visible.
constexpr qsizetype kCutSlack = 8;
// How far past the cut a character boundary is looked for; a longer cluster keeps its line whole.
constexpr qsizetype kClusterSearch = 64;

// What a line break in an item's text becomes when the view lays it out.
bool IsLineBreak(QChar c) {
    return c == QChar::LineSeparator || c == u'\n';
}

// Whether a character makes the bidirectional algorithm move a run, so that what is drawn at the
// left edge is no longer the beginning of the text.
bool MayRunRightToLeft(char32_t c) {
    switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            return false;
    }
}

bool AnyMayRunRightToLeft(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (MayRunRightToLeft(c)) {
            return true;
        }
    }
    return false;
}

// The first character boundary at or after `at`; the line's length when none lies near.
qsizetype ClusterBoundaryFrom(QStringView line, qsizetype at) {
    const qsizetype searched = std::min(line.size(), at + kClusterSearch);
    if (searched == line.size()) {
        return line.size();
    }
    // The boundaries before the end of this start of the line are those of the whole line.
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, line.first(searched));
    clusters.setPosition(at);
    const qsizetype boundary = clusters.isAtBoundary() ? at : clusters.toNextBoundary();
    return boundary < 0 || boundary >= searched ? line.size() : boundary;
}

// How much of one line is drawn: its length, or the end of a prefix wider than `width`.
qsizetype ShownLength(QStringView line, double width, const TextAdvance& advance) {
    qsizetype measured = kFirstMeasuredLength;
    while (measured < line.size()) {
        if (advance(line.first(measured)) > width) {
            const qsizetype cut = ClusterBoundaryFrom(line, measured + kCutSlack);
            return AnyMayRunRightToLeft(line.first(cut)) ? line.size() : cut;
        }
        measured *= 2;
    }
    return line.size();
}

}  // namespace

QString OutlineTextAsShown(const QString& text, double width, const TextAdvance& advance) {
    if (text.size() <= kFirstMeasuredLength) {
        return text;
    }
    QString shown;
    const QStringView whole(text);
    qsizetype start = 0;
    while (true) {
        qsizetype end = start;
        while (end < whole.size() && !IsLineBreak(whole[end])) {
            ++end;
        }
        const QStringView line = whole.sliced(start, end - start);
        shown += line.first(ShownLength(line, width, advance));
        if (end == whole.size()) {
            return shown;
        }
        shown += whole[end];
        start = end + 1;
    }
}

}  // namespace tq
