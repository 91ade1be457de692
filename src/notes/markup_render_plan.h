#pragma once

#include <QStringView>
#include <string>
#include <vector>

namespace tq {

// Paragraph metrics in points; the line spacing is never part of them.
struct ParagraphMetric {
    int firstLine = 0;
    int right = 0;
    int followingLines = 0;
    int before = 0;
    int after = 0;
    bool operator==(const ParagraphMetric&) const = default;
};

inline constexpr ParagraphMetric kBaseMetric{0, 10, 0, 6, 6};
inline constexpr ParagraphMetric kBaseNoWrapMetric{0, 10, 0, 0, 0};
inline constexpr ParagraphMetric kHeadingMetric{0, 10, 0, 18, 6};
inline constexpr ParagraphMetric kBulletMetric{0, 10, 10, 0, 0};
inline constexpr ParagraphMetric kNumberedMetric{0, 10, 15, 0, 0};

// The character formats of the note markup. The editor layer knows what each one sets.
enum class MarkupFormat {
    kBaseReset,   // editor colours and size; no bold, italic or underline
    kBold,        // adds bold
    kItalic,      // adds italic
    kHeading,     // black, editor size + 2, bold; no underline or strike-out
    kLink,        // blue, underlined (links and citation marks)
    kMarkerWord,  // red, underlined; no bold or italic
    kHighlight,   // yellow background (search words and keywords)
};

// One formatting request: characters get a format merged over what they have, or every
// paragraph the stretch touches gets a metric.
struct RenderStep {
    enum class Kind { kCharacters, kParagraphs };
    Kind kind = Kind::kCharacters;
    int start = 0;
    int length = 0;
    MarkupFormat format = MarkupFormat::kBaseReset;  // for kCharacters
    ParagraphMetric metric;                          // for kParagraphs
    bool operator==(const RenderStep&) const = default;
};

// What rendering a stretch of the editor text does, in the order it must be done: later steps
// are merged over earlier ones. The text itself is never changed.
struct RenderPlan {
    std::string fontName;     // the editor's font for the whole text
    int fontSize = 12;        // the editor font size, also the base and heading sizes
    bool noWordWrap = false;  // the text holds "#nowordwrap#" (exactly)
    std::vector<RenderStep> steps;
    // How many characters the passes looked through, apart from the one scan for the no-wrap
    // marker: the work, counted so that how it grows can be checked without a clock.
    long long examined = 0;
};

struct RenderRequest {
    int start = 0;
    int length = 0;
    bool highlightKeywords = false;
    // The search box's text: each of its words is highlighted.
    std::string searchBoxText;
    // The keyword list, highlighted only with highlightKeywords.
    const std::vector<std::string>* keywords = nullptr;
    int editorFontSize = 12;
    std::string editorFontName = "Arial";
};

// The formatting of `request.length` characters from `request.start` of the editor text
// (paragraph breaks as '\n'). Works through searches over the stretch, so a paragraph of a long
// text costs what the paragraph costs, apart from one scan for the no-wrap marker.
RenderPlan PlanEditorRender(QStringView text, const RenderRequest& request);

}  // namespace tq
