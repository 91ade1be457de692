#include "exchange/composed_text.h"

#include <QChar>

#include <algorithm>
#include <vector>

namespace tq {

namespace {

bool IsStarter(char32_t c) {
    return QChar::combiningClass(c) == 0;
}

// The canonical decomposition of every character, its combining marks in canonical order.
std::vector<char32_t> DecomposedCodePoints(const QString& text) {
    std::vector<char32_t> out;
    out.reserve(static_cast<size_t>(text.size()));
    for (const char32_t c : text.toUcs4()) {
        if (c < 0xC0 || QChar::decompositionTag(c) == QChar::NoDecomposition) {
            out.push_back(c);
            continue;
        }
        const QList<uint> parts =
            QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D).toUcs4();
        out.insert(out.end(), parts.begin(), parts.end());
    }
    // A stable sort of each run of marks by combining class is the canonical ordering.
    auto run = out.begin();
    while (run != out.end()) {
        run = std::find_if_not(run, out.end(), IsStarter);
        const auto end = std::find_if(run, out.end(), IsStarter);
        std::stable_sort(run, end, [](char32_t a, char32_t b) {
            return QChar::combiningClass(a) < QChar::combiningClass(b);
        });
        run = end;
    }
    return out;
}

// Nothing after a starter composes with anything before it when the character before it is a
// mark or ASCII (no pair of starters composes with an ASCII character first), so the pieces
// between such places compose on their own; each stays short in text that has many marks.
bool StartsPiece(const std::vector<char32_t>& points, size_t i) {
    return i > 0 && IsStarter(points[i]) && (points[i - 1] < 0x80 || !IsStarter(points[i - 1]));
}

}  // namespace

QString ComposedText(const QString& text) {
    const std::vector<char32_t> points = DecomposedCodePoints(text);
    QString composed;
    composed.reserve(text.size());
    size_t begin = 0;
    for (size_t i = 1; i <= points.size(); ++i) {
        if (i == points.size() || StartsPiece(points, i)) {
            composed += QString::fromUcs4(points.data() + begin, static_cast<qsizetype>(i - begin))
                            .normalized(QString::NormalizationForm_C);
            begin = i;
        }
    }
    return composed;
}

}  // namespace tq
