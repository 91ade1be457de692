/*
 * Tests OutlineTextAsShown. It splits a text at '\n' and U+2028 and cuts each line down to what a
 * row of the given pixel width can show, measuring text through a TextAdvance callback. The fake
 * here makes every character 5 pixels wide and counts how many characters it was asked to measure,
 * so the tests bound the work done as well as the result.
 */
#include "notes/outline_shown_text.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

namespace tq {
namespace {

constexpr double kFixedGlyphWidth = 5;

// Every character is 5 pixels wide; counts the characters it was asked to measure.
struct CountedFixedAdvance {
    qsizetype measured = 0;
    TextAdvance Function() {
        // The lambda holds `this`, so the CountedFixedAdvance must outlive the function it
        // returns.
        return [this](QStringView text) {
            measured += text.size();
            return kFixedGlyphWidth * static_cast<double>(text.size());
        };
    }
};

TEST(OutlineShownTextTest, KeepsWhatARowCanShowOfEachLine) {
    const QString longLine = QStringLiteral("Wort ").repeated(20000);
    const QString hebrew = QString::fromUtf8("שלום ");
    struct Case {
        const char* what;
        QString text;
        double width;
        // Of each line, how many characters stay; -1: the whole line.
        std::vector<qsizetype> kept;
    };
    // Right-to-left text inside the shown part keeps the whole line. A combining mark at the cut
    // stays with its base character, so 263 letters plus 20 marks keep 283 characters, where a
    // plain line keeps 264.
    const std::vector<Case> cases = {
        {"a short text", QStringLiteral("Einleitung") + QString(108, u' ') + "(#12", 100, {-1}},
        {"a long line in a narrow row", longLine, 300, {264}},
        {"a long line in a wide row", longLine, 2000, {520}},
        {"lines cut one by one",
         longLine + QChar::LineSeparator + "kurz" + QChar(u'\n') + longLine,
         300,
         {264, -1, 264}},
        {"a line narrower than the row", QStringLiteral("ab").repeated(200), 5000, {-1}},
        {"right to left in the shown part", hebrew + longLine, 300, {-1}},
        {"right to left only past the shown part", longLine + hebrew, 300, {264}},
        {"a character cluster at the cut",
         QString(263, u'a') + QString(20, QChar(0x301)) + longLine,
         300,
         {283}},
    };
    for (const Case& c : cases) {
        CountedFixedAdvance advance;
        const QString shown = OutlineTextAsShown(c.text, c.width, advance.Function());
        const QRegularExpression lineBreak(QStringLiteral("[\n\u2028]"));
        const QStringList lines = c.text.split(lineBreak);
        const QStringList shownLines = shown.split(lineBreak);
        ASSERT_EQ(shownLines.size(), lines.size()) << c.what;
        ASSERT_EQ(static_cast<qsizetype>(c.kept.size()), lines.size()) << c.what;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const qsizetype kept = c.kept[i] < 0 ? lines[i].size() : c.kept[i];
            EXPECT_EQ(shownLines[i], lines[i].first(kept)) << c.what << ", line " << i;
        }
        // Fewer than four characters are measured per shown character, so a 100,000-character line
        // is never measured whole.
        EXPECT_LT(advance.measured, 4 * shown.size() + 1) << c.what;
    }
}

TEST(OutlineShownTextTest, AShownLineRunsPastTheRow) {
    const QString text = QString(100000, u'x');
    for (const double width : {0.0, 1279.0, 1280.0, 1281.0, 20000.0}) {
        CountedFixedAdvance advance;
        const QString shown = OutlineTextAsShown(text, width, advance.Function());
        EXPECT_GT(kFixedGlyphWidth * static_cast<double>(shown.size()), width) << width;
        // At width 1280 the shown part is longer than 256 characters and at most 2 × 1280 / 5 +
        // 264 = 776 characters.
        EXPECT_LE(shown.size(), 2 * width / kFixedGlyphWidth + 264) << width;
    }
}

}  // namespace
}  // namespace tq
