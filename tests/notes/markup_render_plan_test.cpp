/*
 * Pins down PlanEditorRender, which turns a note's text and a RenderRequest into a RenderPlan: the
 * font to use, whether words wrap, a work count, and an ordered list of steps that each give a
 * paragraph metric or a character format to a range. A render of a range starts with a base
 * paragraph metric and a base format reset over it, unless the range is a marked paragraph past
 * the text start. It then adds emphasis, paragraph elements, links, citation marks, marker words
 * and highlights. Most tests compare the whole step vector with one built from Para and Chars, and
 * the last ones bound where steps land and how the work grows.
 */
#include "notes/markup_render_plan.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tq {

// Readable failures when whole step vectors are compared.
void PrintTo(const RenderStep& step, std::ostream* os) {
    // The names are indexed by the format's enum value, so their order has to follow
    // MarkupFormat's enumerators. The function sits in tq rather than the anonymous namespace so
    // that googletest finds it beside RenderStep.
    static const char* const kFormats[] = {"BaseReset", "Bold",       "Italic",   "Heading",
                                           "Link",      "MarkerWord", "Highlight"};
    if (step.kind == RenderStep::Kind::kParagraphs) {
        const ParagraphMetric& m = step.metric;
        *os << "Para(" << step.start << ", " << step.length << ", {" << m.firstLine << ","
            << m.right << "," << m.followingLines << "," << m.before << "," << m.after << "})";
    } else {
        *os << "Chars(" << step.start << ", " << step.length << ", "
            << kFormats[static_cast<int>(step.format)] << ")";
    }
}

namespace {

using Steps = std::vector<RenderStep>;
using F = MarkupFormat;

// Paragraph steps carry kBaseReset only to fill the format field they do not use.
RenderStep Para(int start, int length, ParagraphMetric metric) {
    return {RenderStep::Kind::kParagraphs, start, length, MarkupFormat::kBaseReset, metric};
}

// Character steps leave the metric value-initialised.
RenderStep Chars(int start, int length, MarkupFormat format) {
    return {RenderStep::Kind::kCharacters, start, length, format, {}};
}

// What the callers pass to render the whole text.
RenderRequest WholeText() {
    // 10000 matches the number of characters a whole-text render covers.
    RenderRequest request;
    request.start = 0;
    request.length = 10000;
    return request;
}

// The steps of a whole-text render: the base metric and reset over the text, then `more`.
Steps WholeTextSteps(const QString& text, const Steps& more) {
    // The expected base range is cut the same way. For empty text this would add a zero-length
    // reset that plans leave out, so empty text is checked on its own further down.
    const int n = std::min(static_cast<int>(text.size()), 10000);
    Steps steps{Para(0, n, kBaseMetric), Chars(0, n, F::kBaseReset)};
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

struct Case {
    QString text;
    Steps more;  // after the base metric and reset
};

// SCOPED_TRACE names the failing text in every message for its case.
void ExpectWholeTextRenders(const std::vector<Case>& cases, const RenderRequest& request) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(PlanEditorRender(c.text, request).steps, WholeTextSteps(c.text, c.more));
    }
}

QString Repeat(char c, int n) {
    return QString(n, QChar(QLatin1Char(c)));
}

// Only the characters between the asterisks get bold or italic: "**fett**" starting at 2 gives a
// bold step at 4 of length 4.
TEST(MarkupRenderPlan, EmphasisSpansLeaveTheAsterisksInBaseFormat) {
    ExpectWholeTextRenders(
        {
            {"x **fett** y", {Chars(4, 4, F::kBold)}},
            {"x *kursiv* y", {Chars(3, 6, F::kItalic)}},
            {"**a** und *b* sowie mehr Text", {Chars(2, 1, F::kBold), Chars(11, 1, F::kItalic)}},
            // An opening mark without its closing one ends the pass.
            {"*offen und ohne Ende", {}},
            {"**offen *x* und ohne Ende", {}},
        },
        WholeText());
}

// After a closed span, the pass looks for the next one only when its resume position lies more
// than ten characters before the end of the text.
TEST(MarkupRenderPlan, EmphasisGoesOnOnlyMoreThanTenCharactersBeforeTheEnd) {
    ExpectWholeTextRenders(
        {
            {"**a** **b**", {Chars(2, 1, F::kBold)}},
            {"**a** **b** und mehr", {Chars(2, 1, F::kBold), Chars(8, 1, F::kBold)}},
            // The go-on position 6 lies 10 and 11 characters before the end.
            {"**a** **b** 1234", {Chars(2, 1, F::kBold)}},
            {"**a** **b** 12345", {Chars(2, 1, F::kBold), Chars(8, 1, F::kBold)}},
        },
        WholeText());
}

// Four asterisks in a row close an empty bold span, which yields no step but lets the search go
// on, so the italic after it is still found.
TEST(MarkupRenderPlan, EmptyBoldSpansAreSkippedAndThePassGoesOn) {
    ExpectWholeTextRenders(
        {
            {"***", {}},
            {"x **** y", {}},
            {"**** und dann *kursiv* bis zum Ende", {Chars(15, 6, F::kItalic)}},
        },
        WholeText());
}

// A paragraph element's metric covers its paragraph without the line break. A numbered item needs
// exactly one character before ". ": "1. x" and "a. z" count, while "12. y" does not.
TEST(MarkupRenderPlan, ParagraphElementsNeedTheirMarkAtTheParagraphStart) {
    ExpectWholeTextRenders(
        {
            {"# Titel\nText", {Para(0, 7, kHeadingMetric), Chars(0, 7, F::kHeading)}},
            {"Text # mitten", {}},
            // Two marks in one paragraph: one request for it.
            {"# A # B", {Para(0, 7, kHeadingMetric), Chars(0, 7, F::kHeading)}},
            {"- eins\n- zwei - drei\nx - y",
             {Para(0, 6, kBulletMetric), Para(7, 13, kBulletMetric)}},
            // A bullet is a paragraph that starts with "-" and holds "- " anywhere.
            {"-x a - b", {Para(0, 8, kBulletMetric)}},
            {"-x ab", {}},
            {"1. x\n12. y\na. z", {Para(0, 4, kNumberedMetric), Para(11, 4, kNumberedMetric)}},
            {"Satz. Noch einer.", {}},
        },
        WholeText());
}

// Scheme names match in any case and need nothing after them. A link runs to the first blank, CR
// or LF, or else ends after 150 characters.
TEST(MarkupRenderPlan, LinksRunToTheLineBreakOrBlankWithinTheirWindow) {
    ExpectWholeTextRenders(
        {
            {"siehe HTTP://a.de/x und", {Chars(6, 13, F::kLink)}},
            {"FILE://c/d.pdf ref://12 NOTE://3",
             {Chars(0, 14, F::kLink), Chars(15, 8, F::kLink), Chars(24, 8, F::kLink)}},
            {"http://a.de\nweiter", {Chars(0, 11, F::kLink)}},
            {"http://a.de\r\nweiter", {Chars(0, 11, F::kLink)}},
            {"x http://a.de weiter", {Chars(2, 11, F::kLink)}},
            // Every occurrence counts, also one inside a link.
            {"http://a.de/http", {Chars(0, 16, F::kLink), Chars(12, 4, F::kLink)}},
            {"http" + Repeat('x', 200), {Chars(0, 150, F::kLink)}},
        },
        WholeText());
}

// Without a closing bracket the mark runs 151 characters or to the end of the text, whichever
// comes first; with a bracket inside that window it ends on the bracket.
TEST(MarkupRenderPlan, CitationMarksRunThroughTheirFirstClosingBracket) {
    ExpectWholeTextRenders(
        {
            {"vgl. [=Müller 2001] und [=x]", {Chars(5, 14, F::kLink), Chars(24, 4, F::kLink)}},
            {"[=" + Repeat('a', 200), {Chars(0, 151, F::kLink)}},
            // The bracket just outside the window is the 151st character.
            {"[=" + Repeat('a', 148) + "]b", {Chars(0, 151, F::kLink)}},
            {"[=" + Repeat('a', 147) + "]b", {Chars(0, 150, F::kLink)}},
            // Never past the end of the text.
            {"x [=abc", {Chars(2, 5, F::kLink)}},
        },
        WholeText());
}

// Marker words are found in any case and need only the opening hash before the word, so "#tagged"
// counts, and only the word's letters are coloured. Here the steps follow the order pin, lock,
// tag, hide rather than the order in the text.
TEST(MarkupRenderPlan, OnlyTheFirstOfEachMarkerIsColoured) {
    ExpectWholeTextRenders(
        {
            {"#tag# a #tag# b", {Chars(1, 3, F::kMarkerWord)}},
            {"#tagged", {Chars(1, 3, F::kMarkerWord)}},
            {"#Hide# #LOCK# #pin# #tag#",
             {Chars(15, 3, F::kMarkerWord), Chars(8, 4, F::kMarkerWord),
              Chars(21, 3, F::kMarkerWord), Chars(1, 4, F::kMarkerWord)}},
            {"pin tag lock hide #", {}},
        },
        WholeText());
}

// Starting at 9996, the "#pin" part ends on the last of the first 10000 characters; starting one
// later, it reaches past them and is not found.
TEST(MarkupRenderPlan, MarkersAreLookedForInTheFirstTenThousandCharacters) {
    const QString inside = Repeat('x', 9996) + "#pin#";
    EXPECT_EQ(PlanEditorRender(inside, WholeText()).steps,
              WholeTextSteps(inside, {Chars(9997, 3, F::kMarkerWord)}));
    const QString outside = Repeat('x', 9997) + "#pin#";
    EXPECT_EQ(PlanEditorRender(outside, WholeText()).steps, WholeTextSteps(outside, {}));

    // Also when only a paragraph further down is rendered.
    RenderRequest paragraph;
    paragraph.start = 7;
    paragraph.length = 3;
    EXPECT_EQ(
        PlanEditorRender(u"x #tag\nabc", paragraph).steps,
        (Steps{Para(7, 3, kBaseMetric), Chars(7, 3, F::kBaseReset), Chars(3, 3, F::kMarkerWord)}));
}

// Only the lower-case marker switches to Courier New and the no-wrap base metric; the requested
// size stays.
TEST(MarkupRenderPlan, NoWrapMarkerCountsOnlyInLowerCase) {
    RenderRequest request = WholeText();
    request.editorFontName = "Times";
    request.editorFontSize = 14;

    const RenderPlan ignored = PlanEditorRender(u"a #NOWORDWRAP# b", request);
    EXPECT_EQ(ignored.fontName, "Times");
    EXPECT_EQ(ignored.fontSize, 14);
    EXPECT_FALSE(ignored.noWordWrap);
    EXPECT_EQ(ignored.steps, (Steps{Para(0, 16, kBaseMetric), Chars(0, 16, F::kBaseReset)}));

    const RenderPlan noWrap = PlanEditorRender(u"a #nowordwrap# b", request);
    EXPECT_EQ(noWrap.fontName, "Courier New");
    EXPECT_EQ(noWrap.fontSize, 14);
    EXPECT_TRUE(noWrap.noWordWrap);
    EXPECT_EQ(noWrap.steps, (Steps{Para(0, 16, kBaseNoWrapMetric), Chars(0, 16, F::kBaseReset)}));

    // The marker anywhere counts, also outside the range and past the first 10000 characters.
    RenderRequest paragraph = request;
    paragraph.start = 0;
    paragraph.length = 3;
    const QString far = "abc\n" + Repeat('x', 20000) + "#nowordwrap#";
    const RenderPlan farPlan = PlanEditorRender(far, paragraph);
    EXPECT_EQ(farPlan.fontName, "Courier New");
    EXPECT_EQ(farPlan.steps, (Steps{Para(0, 3, kBaseNoWrapMetric), Chars(0, 3, F::kBaseReset)}));
}

// Search box words are split at blanks and each is found in any case. The steps come word by word,
// so both "haus" hits precede the "baum" hit. A search resumes one character after a hit, which
// gives overlapping highlights in "aaa", and a box of only blanks or line breaks highlights
// nothing.
TEST(MarkupRenderPlan, SearchWordsAreHighlightedInAnyCase) {
    const QString text = "Das haus am Baum, HAUS.";
    const Steps highlights{Chars(4, 4, F::kHighlight), Chars(18, 4, F::kHighlight),
                           Chars(12, 4, F::kHighlight)};
    for (const char* box : {"Haus baum", "  Haus   baum  "}) {
        SCOPED_TRACE(box);
        RenderRequest request = WholeText();
        request.searchBoxText = box;
        EXPECT_EQ(PlanEditorRender(text, request).steps, WholeTextSteps(text, highlights));
    }

    RenderRequest overlapping = WholeText();
    overlapping.searchBoxText = "aa";
    EXPECT_EQ(PlanEditorRender(u"aaa", overlapping).steps,
              WholeTextSteps("aaa", {Chars(0, 2, F::kHighlight), Chars(1, 2, F::kHighlight)}));

    for (const char* box : {"", "   ", "\r\n"}) {
        SCOPED_TRACE(box);
        RenderRequest request = WholeText();
        request.searchBoxText = box;
        EXPECT_EQ(PlanEditorRender(text, request).steps, WholeTextSteps(text, {}));
    }
}

// Keywords are highlighted only when highlightKeywords is set and the keyword pointer is non-null.
// Empty entries are skipped, and matching ignores case, as "ding" finding "Ding" shows.
TEST(MarkupRenderPlan, KeywordsOnlyOnRequest) {
    const std::vector<std::string> keywords{"Kant", "", "ding"};
    const QString text = "Kant und das Ding an sich";
    RenderRequest request = WholeText();
    request.keywords = &keywords;
    EXPECT_EQ(PlanEditorRender(text, request).steps, WholeTextSteps(text, {}));

    request.highlightKeywords = true;
    EXPECT_EQ(PlanEditorRender(text, request).steps,
              WholeTextSteps(text, {Chars(0, 4, F::kHighlight), Chars(13, 4, F::kHighlight)}));

    request.keywords = nullptr;
    EXPECT_EQ(PlanEditorRender(text, request).steps, WholeTextSteps(text, {}));

    // The same keyword goes on two characters after a match.
    const std::vector<std::string> letter{"a"};
    request.keywords = &letter;
    EXPECT_EQ(PlanEditorRender(u"aaa", request).steps,
              WholeTextSteps("aaa", {Chars(0, 1, F::kHighlight), Chars(2, 1, F::kHighlight)}));
}

// Keyword hits are searched from the text start, so the first "Kant" at 0 is highlighted although
// the request starts at 5.
TEST(MarkupRenderPlan, KeywordsAreFirstLookedForFromTheTextStart) {
    const std::vector<std::string> keywords{"kant"};
    RenderRequest request;
    request.start = 5;
    request.length = 13;
    request.highlightKeywords = true;
    request.keywords = &keywords;
    EXPECT_EQ(
        PlanEditorRender(u"Kant\nKant und Kant", request).steps,
        (Steps{Para(5, 13, kBaseMetric), Chars(5, 13, F::kBaseReset), Chars(0, 4, F::kHighlight),
               Chars(5, 4, F::kHighlight), Chars(14, 4, F::kHighlight)}));
}

// Whether the base metric leads depends on the range's paragraph. A paragraph past the text start
// that is a bullet, heading or numbered item gets its own metric instead, while "-a", "#a" and
// "ab. a" are not elements and get the base. At the text start the base is always applied, once.
TEST(MarkupRenderPlan, BaseMetricIsLeftToMarkedParagraphsOnlyAfterTheTextStart) {
    struct BaseCase {
        QString text;
        int start;
        bool applied;
    };
    const BaseCase cases[] = {
        {"x\n- a", 2, false},  {"x\n# a", 2, false}, {"x\n1. a", 2, false},
        {"x\nab. a", 2, true}, {"x\n-a", 2, true},   {"x\n#a", 2, true},
        {"- a\nx", 0, true},   {"# a\nx", 0, true},  {"1. a\nx", 0, true},
    };
    for (const BaseCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        RenderRequest request;
        request.start = c.start;
        request.length = static_cast<int>(c.text.size()) - c.start;
        const Steps steps = PlanEditorRender(c.text, request).steps;
        const RenderStep base = Para(c.start, request.length, kBaseMetric);
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.front() == base, c.applied);
        EXPECT_EQ(std::count(steps.begin(), steps.end(), base), c.applied ? 1 : 0);
    }
}

// The range from 33 to 68 is the bullet paragraph. Marks in the paragraphs around it give no
// steps, except the "#pin" word at 1, since marker words come from the text start. With no leading
// base metric, the reset comes first and the bullet metric follows the emphasis.
TEST(MarkupRenderPlan, AParagraphRenderStaysInItsParagraph) {
    const QString text =
        "#pin# Kopf **k** *i* http://k.de\n"
        "- a **b** c *d* http://x.de [=y] - z\n"
        "Nachher **q** http://n.de [=n] # - 1. ";
    RenderRequest request;
    request.start = 33;
    request.length = 36;
    EXPECT_EQ(PlanEditorRender(text, request).steps,
              (Steps{Chars(33, 36, F::kBaseReset), Chars(39, 1, F::kBold), Chars(46, 1, F::kItalic),
                     Para(33, 36, kBulletMetric), Chars(49, 11, F::kLink), Chars(61, 4, F::kLink),
                     Chars(1, 3, F::kMarkerWord)}));
}

// Without a font in the request, the plan names Arial at 12. Ranges are clamped to the text: a
// start past the end gives no steps, a start at the end still meets the empty last paragraph, and
// a negative length becomes zero.
TEST(MarkupRenderPlan, RangesAreCutToTheText) {
    RenderRequest request;
    request.start = 5;
    request.length = 10;
    const RenderPlan beyond = PlanEditorRender(u"#pin", request);
    EXPECT_EQ(beyond.fontName, "Arial");
    EXPECT_EQ(beyond.fontSize, 12);
    EXPECT_TRUE(beyond.steps.empty());

    // The empty last paragraph still gets its metric.
    request.start = 3;
    EXPECT_EQ(PlanEditorRender(u"ab\n", request).steps, (Steps{Para(3, 0, kBaseMetric)}));

    request.start = 1;
    request.length = 100;
    EXPECT_EQ(PlanEditorRender(u"abc", request).steps,
              (Steps{Para(1, 2, kBaseMetric), Chars(1, 2, F::kBaseReset)}));

    request.start = 0;
    request.length = -5;
    EXPECT_EQ(PlanEditorRender(u"abc", request).steps, (Steps{Para(0, 0, kBaseMetric)}));

    EXPECT_EQ(PlanEditorRender(u"", WholeText()).steps, (Steps{Para(0, 0, kBaseMetric)}));
}

// Arbitrary texts and ranges: every search ends and every step lies inside the text.
TEST(MarkupRenderPlan, RandomMarkupGivesStepsInsideTheText) {
    // The alphabet mixes fragments of every mark, and the keywords include an empty one and markup
    // characters, to stress the searches.
    const std::u16string alphabet = u"**#- .\n\r[]=http:/filerefnote#pin#tagxÄ1";
    const std::vector<std::string> keywords{"t", "", "#", "**"};
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        QString text;
        const int size = static_cast<int>(random() % 300);
        for (int i = 0; i < size; ++i) {
            text.append(QChar(alphabet[random() % alphabet.size()]));
        }
        RenderRequest request;
        // Starts range from -1 to two past the text and lengths from -5 upward, so ranges outside
        // the text are tried as well.
        request.start = static_cast<int>(random() % (size + 3)) - 1;
        request.length = static_cast<int>(random() % (size + 20)) - 5;
        request.highlightKeywords = random() % 2 == 0;
        request.keywords = &keywords;
        request.searchBoxText = random() % 2 == 0 ? "t * #" : " ";
        for (const RenderStep& step : PlanEditorRender(text, request).steps) {
            ASSERT_GE(step.start, 0) << text.toStdString();
            ASSERT_LE(step.start + step.length, size) << text.toStdString();
            if (step.kind == RenderStep::Kind::kCharacters) {
                ASSERT_GT(step.length, 0) << text.toStdString();
            }
        }
    }
}

// A note of many short markup-rich paragraphs, none holding a marker. Numbers of one width make
// every section as long as the others and alike for every search.
QString MarkupRichNote(int minimumSize) {
    // Whole sections are added until the size is reached, so the note can be up to one section
    // longer than asked.
    QString text;
    for (int i = 0; text.size() < minimumSize; ++i) {
        const QString number = QString("%1").arg(i, 7, 10, QChar(u'0'));
        text += "# Abschnitt " + number + "\n";
        text += "Ein **fetter** und ein *kursiver* Satz mit http://example.org/" + number +
                " und [=Autor " + number + "].\n";
        text += "- Punkt mit file://c/d.pdf und ref://12\n";
        text += "1. Schritt mit note://34 und mehr Text hinterher\n";
    }
    return text;
}

// Moves each step by the paragraph's offset, so that a plan of the paragraph on its own can stand
// for its plan inside the long text.
Steps Shifted(Steps steps, int offset) {
    for (RenderStep& step : steps) {
        step.start += offset;
    }
    return steps;
}

// Rendering one paragraph (what a key does) looks at that paragraph only, however long the text
// around it is.
TEST(MarkupRenderPlanWork, AParagraphOfALongTextCostsWhatTheParagraphCosts) {
    // The text grows eightfold twice, yet the paragraph's steps and the examined count must not
    // change.
    std::vector<long long> examined;
    for (const int size : {1 << 14, 1 << 17, 1 << 20}) {
        SCOPED_TRACE(size);
        const QString text = MarkupRichNote(size);
        // Searching from the middle picks a paragraph inside the text, and with padded numbers
        // every such paragraph has the same length and marks.
        const int start = static_cast<int>(text.indexOf(u"Ein **fetter**", text.size() / 2));
        const int length = static_cast<int>(text.indexOf(u'\n', start)) - start;
        const QString alone = text.mid(start, length);

        RenderRequest request;
        request.start = start;
        request.length = length;
        request.searchBoxText = "satz mit";
        RenderRequest aloneRequest = request;
        aloneRequest.start = 0;
        const Steps expected = Shifted(PlanEditorRender(alone, aloneRequest).steps, start);
        ASSERT_GT(expected.size(), 6u);
        const RenderPlan plan = PlanEditorRender(text, request);
        EXPECT_EQ(plan.steps, expected);
        // Every search word is looked for through the whole paragraph.
        EXPECT_GE(plan.examined, 2 * length);
        examined.push_back(plan.examined);
    }
    EXPECT_EQ(examined[1], examined[0]);
    EXPECT_EQ(examined[2], examined[0]);
}

// The whole text of a markup-rich note: each further section adds the same steps and the same
// work, so both grow with the number of marks and never faster.
TEST(MarkupRenderPlanWork, TheWholeTextCostsTheSameForEverySection) {
    const std::vector<std::string> keywords{"Autor", "Schritt"};
    RenderRequest request;
    // The largest int lets the range cover each whole note, however long.
    request.length = std::numeric_limits<int>::max();
    request.searchBoxText = "punkt text";
    request.highlightKeywords = true;
    request.keywords = &keywords;
    const QString section = MarkupRichNote(1);
    std::vector<RenderPlan> plans;
    for (const int sections : {100, 200, 300}) {
        // With sections of equal length, the size asked for is reached after exactly that many
        // sections.
        plans.push_back(PlanEditorRender(MarkupRichNote(sections * section.size()), request));
    }
    const auto grown = [&](std::size_t from, std::size_t to) {
        return std::pair(plans[to].steps.size() - plans[from].steps.size(),
                         plans[to].examined - plans[from].examined);
    };
    // Equal growth from 100 to 200 sections and from 200 to 300 shows that steps and work rise
    // linearly.
    EXPECT_EQ(grown(1, 2), grown(0, 1));
    // Per section: the heading (metric and format), bold, italic, four links, the citation
    // mark, the bullet and the numbered item, two search words and two keywords.
    EXPECT_EQ(grown(0, 1).first, 100u * 15);
    // Several passes look through every character.
    EXPECT_GT(grown(0, 1).second, 100 * section.size());
}

// What the editor renders as its whole text are its first characters only, so a longer note
// costs no more.
TEST(MarkupRenderPlanWork, TheFirstTenThousandCharactersCostTheSameInAnyLongerNote) {
    // Both notes exceed the 10000 characters a whole-text render covers, so their plans and their
    // work must match exactly.
    const std::vector<std::string> keywords{"Autor", "Schritt"};
    RenderRequest request = WholeText();
    request.searchBoxText = "punkt text";
    request.highlightKeywords = true;
    request.keywords = &keywords;
    const RenderPlan shorter = PlanEditorRender(MarkupRichNote(30000), request);
    const RenderPlan longer = PlanEditorRender(MarkupRichNote(1 << 20), request);
    EXPECT_EQ(longer.steps, shorter.steps);
    EXPECT_EQ(longer.examined, shorter.examined);
    EXPECT_GE(shorter.examined, request.length);
}

}  // namespace
}  // namespace tq
