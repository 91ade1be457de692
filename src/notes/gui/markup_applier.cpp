/*
 * Turns a render plan into calls on the rich text memo. The editor font is set first, then every
 * step runs between BeginFormatting and EndFormatting: paragraph steps as paragraph metrics, all
 * others as character parameters. For each markup format, ParametersFor builds a mask that names
 * which fields the step sets, and it fills only those fields.
 */
#include "notes/gui/markup_applier.h"

#include "platform/rich_text_memo.h"

namespace tq {

namespace {

// kBaseReset and the copy-plain path remove these three styles. Strike-out is not among them, so a
// base reset leaves strike-out as it is.
constexpr unsigned kAllStyles = kStyleBold | kStyleItalic | kStyleUnderline;

unsigned Mask(std::initializer_list<CharacterMask> parts) {
    unsigned mask = 0;
    for (CharacterMask part : parts) {
        mask |= static_cast<unsigned>(part);
    }
    return mask;
}

// kBaseReset takes its colours from the memo's current font and background colours, and its size
// from the plan. kHeading uses the plan's size plus two, so 10 becomes 12.
CharacterParameters ParametersFor(MarkupFormat format, const RenderPlan& plan,
                                  const RichTextMemo& memo) {
    CharacterParameters p;
    switch (format) {
        case MarkupFormat::kBaseReset:
            p.mask = Mask({CharacterMask::kColour, CharacterMask::kSize, CharacterMask::kStyles,
                           CharacterMask::kBackground});
            p.colour = memo.FontColour();
            p.size = plan.fontSize;
            p.stylesRemoved = kAllStyles;
            p.background = memo.BackgroundColour();
            break;
        case MarkupFormat::kBold:
            p.mask = Mask({CharacterMask::kStyles});
            p.stylesAdded = kStyleBold;
            break;
        case MarkupFormat::kItalic:
            p.mask = Mask({CharacterMask::kStyles});
            p.stylesAdded = kStyleItalic;
            break;
        case MarkupFormat::kHeading:
            p.mask = Mask({CharacterMask::kColour, CharacterMask::kSize, CharacterMask::kStyles});
            p.colour = QColor(0, 0, 0);
            p.size = plan.fontSize + 2;
            p.stylesAdded = kStyleBold;
            p.stylesRemoved = kStyleUnderline | kStyleStrikeOut;
            break;
        case MarkupFormat::kLink:
            p.mask = Mask({CharacterMask::kColour, CharacterMask::kStyles});
            p.colour = QColor(0, 0, 255);
            p.stylesAdded = kStyleUnderline;
            break;
        case MarkupFormat::kMarkerWord:
            p.mask = Mask({CharacterMask::kColour, CharacterMask::kStyles});
            p.colour = QColor(255, 0, 0);
            p.stylesAdded = kStyleUnderline;
            p.stylesRemoved = kStyleBold | kStyleItalic;
            break;
        case MarkupFormat::kHighlight:
            p.mask = Mask({CharacterMask::kBackground});
            p.background = QColor(255, 255, 0);
            break;
    }
    return p;
}

// The five integer measures become doubles in the same order: first line, right, following lines,
// before, after.
ParagraphMetrics MetricsFor(const ParagraphMetric& metric) {
    return {static_cast<double>(metric.firstLine), static_cast<double>(metric.right),
            static_cast<double>(metric.followingLines), static_cast<double>(metric.before),
            static_cast<double>(metric.after)};
}

}  // namespace

// The font is set before the loop, and ParametersFor reads the memo's colours during it.
void ApplyRenderPlan(RichTextMemo& memo, const RenderPlan& plan) {
    memo.SetEditorFont(QString::fromStdString(plan.fontName), plan.fontSize);
    memo.BeginFormatting();
    for (const RenderStep& step : plan.steps) {
        if (step.kind == RenderStep::Kind::kParagraphs) {
            memo.SetParagraphMetrics(step.start, step.length, MetricsFor(step.metric));
        } else {
            memo.SetCharacterParameters(step.start, step.length,
                                        ParametersFor(step.format, plan, memo));
        }
    }
    memo.EndFormatting();
}

}  // namespace tq
