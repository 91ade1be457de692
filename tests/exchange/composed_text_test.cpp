/*
 * Checks the composition step that the importers apply to text: ComposedText must match Qt's own
 * Normalization Form C on short mixed sequences, and a long paste must come out composed through
 * ImportableText. FromCodePoints builds each string from explicit code points, so the decomposed
 * input is exactly what the case lists.
 */
#include "exchange/composed_text.h"
#include "exchange/import_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace tq {
namespace {

QString FromCodePoints(const std::vector<char32_t>& points) {
    return QString::fromUcs4(points.data(), static_cast<qsizetype>(points.size()));
}

TEST(ComposedText, MatchesTheToolkitsComposedForm) {
    // The eleven cases run from the empty string and a single letter to runs of marks in mixed
    // orders and sequences from several scripts. Both the reordering of marks and composition are
    // compared with the toolkit's result.
    const std::vector<std::vector<char32_t>> cases = {
        {},
        {U'a'},
        {U'e', 0x301, U'x', 0x316, 0x301, U'a', 0x301, 0x316},
        {0x3B1, 0x301, 0x3B1, 0x313, 0x301, 0x345, 0x3B9, 0x308, 0x301},
        {0x301, 0x316, U'o', 0x31B, 0x323, 0x302},
        {0x344, 0x344, 0xF73, 0xF75, 0xF81, 0xF73},
        {0x1100, 0x1161, 0x11A8, 0x1100, 0x1161, 0xAC00, 0x11A8, 0x1112, 0x1175},
        {0xB47, 0xB3E, 0xDD9, 0xDCF, 0xDCA, 0x1025, 0x102E},
        {0x212B, 0x2126, 0xF900, 0x1E9B, 0x323, 0x1D15E, 0x1D165},
        {U'A', 0x30A, 0x323, U' ', 0xC5, 0x323, 0x4E2D, 0x6587},
        {0x5D0, 0x5B7, 0x5BC, 0x644, 0x654, 0x650, 0x64B, 0x61A, 0x618},
    };
    for (const std::vector<char32_t>& points : cases) {
        const QString text = FromCodePoints(points);
        // Printing the text shows which of the eleven cases failed.
        EXPECT_EQ(ComposedText(text), text.normalized(QString::NormalizationForm_C))
            << text.toStdString();
    }
}

// A paste of a long run of marks of alternating classes, and of letters each with its mark, comes
// out composed and whole (tools/bench times it: the toolkit's own normalisation takes minutes).
TEST(ComposedText, PastesWithManyMarksComeOutComposed) {
    std::vector<char32_t> marks = {U'a'};
    std::vector<char32_t> lettersWithMarks;
    for (int i = 0; i < 160000; ++i) {
        marks.push_back(i % 2 == 0 ? 0x301 : 0x316);
        lettersWithMarks.insert(lettersWithMarks.end(), {0x3B1, 0x301, 0x3B5, 0x316});
    }
    const QString composedMarks =
        QString::fromStdString(ImportableText(FromCodePoints(marks).toStdString()));
    const QString composedLetters =
        QString::fromStdString(ImportableText(FromCodePoints(lettersWithMarks).toStdString()));
    // The letter and its first mark compose into one code point, so the 160001 code points come
    // out as 160000. All of them lie in the Basic Multilingual Plane, so size() counts each one
    // once.
    ASSERT_EQ(composedMarks.size(), 160000);
    EXPECT_EQ(composedMarks.left(3),
              QString::fromUcs4(std::vector<char32_t>{0xE1, 0x316, 0x316}.data(), 3));
    // Each group of four code points leaves as three, because one pair in it composes, giving
    // 160000 × 3 = 480000.
    EXPECT_EQ(composedLetters.size(), 480000);
}

}  // namespace
}  // namespace tq
