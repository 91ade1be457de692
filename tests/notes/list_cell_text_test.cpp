/*
 * Checks how note text is squeezed into list cells and the details pane: a one-line preview, a
 * numbered title cut to fit a width and font size, and an excerpt around the first query word.
 * Lengths are counted in UTF-8 bytes, and cuts must never split a character, which IsValidUtf8
 * confirms.
 */
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "notes/list_cell_text.h"

namespace tq {
namespace {

std::string Repeat(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

// Decoding as UTF-8 through QString replaces malformed sequences, so the round trip gives back the
// same bytes only for valid text.
bool IsValidUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdString() ==
           text;
}

// Each replacement runs once over the text without rescanning what it produced: "## Kopf" loses
// one "# " and keeps a "#", and "a   b" merges only the first pair of blanks, keeping two. A "-"
// goes only before a blank, so "Bindestrich-Wort" stays whole.
TEST(SingleLinePreview, RemovesMarksAndLineBreaksInOrderEachInOnePass) {
    const struct {
        const char* text;
        const char* preview;
    } cases[] = {
        {"# Titel", "Titel"},
        {"## Kopf", "#Kopf"},
        // The line feed becomes a blank after the double blanks were already merged.
        {"- eins\r\n- zwei", " eins  zwei"},
        {"a   b", "a  b"},
        {"Zeile\r\nZweite", "Zeile Zweite"},
        {"Bindestrich-Wort", "Bindestrich-Wort"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SingleLinePreview(c.text), c.preview) << c.text;
    }
}

// The shown title is "row+1. " plus the title. When that is longer than width × 1.35 / fontSize
// bytes, it is cut to one byte under that budget, the last word of what remains is dropped and
// "..." follows. Width 100 at size 9 gives 15, so the 15-byte "1. Zwölf Bytes" fits, while width
// 99 gives 14.85, taken as 14, and it is cut. A font size of 0 cuts nothing, and width 0 leaves
// only the dots.
TEST(NumberedListTitle, IsCutAtAWordBoundaryWhenLongerThanTheWidthAndFontAllow) {
    const std::string longTitle = "Ein recht langer Titel mit vielen Wörtern";
    const struct {
        int row;
        std::string title;
        int width;
        int fontSize;
        const char* shown;
    } cases[] = {
        {0, "Kurz", 300, 9, "1. Kurz"},
        {9, "Kurz", 300, 9, "10. Kurz"},
        // 200 × 1.35 / 9 = 30 bytes; a larger font leaves 22.
        {0, longTitle, 200, 9, "1. Ein recht langer Titel..."},
        {0, longTitle, 200, 12, "1. Ein recht langer..."},
        // 14 bytes: the cut keeps 13, "1. Ein recht ", and drops the last word.
        {0, longTitle, 94, 9, "1. Ein..."},
        // "1. Zwölf Bytes" takes 15 bytes: it fits 15, not 14.
        {0, "Zwölf Bytes", 100, 9, "1. Zwölf Bytes"},
        {0, "Zwölf Bytes", 99, 9, "1. Zwölf..."},
        {0, "Titel", 0, 9, "..."},
        {4, "Titel", 100, 0, "5. Titel"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberedListTitle(c.row, c.title, c.width, c.fontSize), c.shown)
            << c.title << " " << c.width << "/" << c.fontSize;
    }
}

// The text is first made one line without marks. The excerpt then runs from 40 bytes before the
// first query word's hit, case ignored, or from the start when there is no hit or the word has one
// letter. Words cut at either edge are dropped, and "..." marks a cut end. A 198-byte text with no
// hit is shown whole, while one of 199 bytes is cut.
TEST(DetailsExcerpt, AroundTheFirstQueryWordOrFromTheStartOfTheText) {
    const std::string article =
        "Einleitung zum Thema. Im zweiten Abschnitt geht es ausführlich um Wasserstoff als "
        "Energieträger der Zukunft, um Speicher, Leitungen und Kosten im Jahr 2030.";
    const std::string aroundWasserstoff =
        "Abschnitt geht es ausführlich um Wasserstoff als Energieträger der Zukunft, um "
        "Speicher, Leitungen und Kosten...";
    const std::string words198 = Repeat("abcdefgh ", 21) + "abcdefghi";
    const struct {
        const char* what;
        std::string source;
        std::string query;
        std::string excerpt;
    } cases[] = {
        {"from 40 bytes before the hit, cut words dropped at both ends", article,
         "wasserstoff Zusatz", aroundWasserstoff},
        {"the query's case does not matter", article, "WASSERSTOFF", aroundWasserstoff},
        {"a hit near the start: from the start; the last word goes unless it holds the hit",
         "Wasserstoff ist leicht", "wasser", "Wasserstoff ist..."},
        {"a one-letter query: the start of the text", Repeat("abcdefgh ", 30), "a",
         Repeat("abcdefgh ", 21) + "abcdefgh..."},
        {"no hit, 198 bytes: the whole text", words198, "fehlt", words198},
        {"no hit, 199 bytes: cut with dots", words198 + "j", "fehlt",
         Repeat("abcdefgh ", 20) + "abcdefgh..."},
        {"one line without marks", "  # Überschrift\r\nText  ", "", "Überschrift Text"},
        {"an empty text", " \r\n ", "wort", "..."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DetailsExcerpt(c.source, c.query), c.excerpt) << c.what;
    }
}

// The hit starts at byte 61, after 30 two-byte "ü" and the "x". Forty bytes before it is byte 21,
// the middle of an "ü", so the excerpt starts at byte 22 with 19 of them. The 199 ASCII bytes fill
// the start excerpt, and the cut stops before the first "ü" instead of inside it.
TEST(DetailsExcerpt, CutsNeverSplitACharacter) {
    // One long word: nothing is dropped at the edges, both cuts fall inside an "ü".
    const std::string around = Repeat("ü", 30) + "xwasserstoff" + Repeat("ü", 50);
    const std::string fromStart = std::string(199, 'a') + "üü";

    const std::string aroundExcerpt = DetailsExcerpt(around, "Wasserstoff");
    const std::string startExcerpt = DetailsExcerpt(fromStart, "");

    EXPECT_EQ(aroundExcerpt, Repeat("ü", 19) + "xwasserstoff" + Repeat("ü", 34));
    EXPECT_EQ(startExcerpt, std::string(199, 'a') + "...");
    EXPECT_TRUE(IsValidUtf8(aroundExcerpt));
    EXPECT_TRUE(IsValidUtf8(startExcerpt));
}

}  // namespace
}  // namespace tq
