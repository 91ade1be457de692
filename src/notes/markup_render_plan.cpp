#include "notes/markup_render_plan.h"

#include <QLatin1String>
#include <QString>
#include <algorithm>
#include <array>

#include "notes/markers.h"
#include "storage/editor_text.h"
#include "storage/words.h"

namespace tq {

namespace {

constexpr int kLinkWindow = 150;
constexpr int kCitationWindow = 150;
constexpr int kMarkerWindow = 10000;
// The emphasis pass looks for the next asterisk only while more than this many characters of the
// range are left after the go-on position.
constexpr int kEmphasisTail = 10;

// "#" and the word that gets the marker format.
constexpr std::array<QStringView, 4> kMarkers{u"#pin", u"#lock", u"#tag", u"#hide"};
constexpr std::array<QStringView, 4> kLinkPrefixes{u"http", u"file://", u"ref://", u"note://"};

// What every pass shares: the text, the clamped range and the plan it adds to.
class Planner {
  public:
    Planner(QStringView text, int start, int end, RenderPlan& plan)
        : text_(text),
          size_(static_cast<int>(text.size())),
          start_(start),
          end_(end),
          plan_(plan) {}

    void AddCharacters(int start, int length, MarkupFormat format) {
        if (length > 0) {
            plan_.steps.push_back({RenderStep::Kind::kCharacters, start, length, format, {}});
        }
    }

    void AddParagraphs(int start, int length, const ParagraphMetric& metric) {
        plan_.steps.push_back(
            {RenderStep::Kind::kParagraphs, start, length, MarkupFormat::kBaseReset, metric});
    }

    // A search looks at the characters up to the end of its match, or to the end of the range.
    int Find(QStringView needle, int from) const {
        if (from >= end_) {
            return -1;
        }
        const int p = FindInWindow(text_, needle, from, end_ - from);
        plan_.examined += p < 0 ? end_ - from : p + needle.size() - from;
        return p;
    }

    // A search of a window that may reach beyond the range.
    int FindFromTop(QStringView needle, int window) const {
        const int p = FindInWindow(text_, needle, 0, window);
        plan_.examined += p < 0 ? std::min(window, size_) : p + needle.size();
        return p;
    }

    TextSpan ParagraphAt(int position) const {
        const TextSpan paragraph = ParagraphSpanAt(text_, position);
        plan_.examined += paragraph.length;
        return paragraph;
    }

    // The characters from `position` on that a pass may look at, at most `window` of them.
    QStringView Window(int position, int window) const {
        const QStringView part = text_.sliced(position, std::min(window, size_ - position));
        plan_.examined += part.size();
        return part;
    }

    // Every match of `needle` in the range; `onMatch` says where the search goes on, and the
    // search never stays on or goes back before a match, so the loop always ends.
    template <typename OnMatch>
    void ForEachMatch(QStringView needle, int from, OnMatch onMatch) const {
        if (needle.isEmpty()) {
            return;
        }
        for (int p = Find(needle, from); p >= 0;) {
            const int next = std::max(onMatch(p), p + 1);
            p = Find(needle, next);
        }
    }

    // Every paragraph holding a match of `needle` (which holds no line break), once each, in
    // order. Several matches in one paragraph would only repeat the same request.
    template <typename OnParagraph>
    void ForEachParagraphWith(QStringView needle, OnParagraph onParagraph) const {
        ForEachMatch(needle, start_, [&](int p) {
            const TextSpan paragraph = ParagraphAt(p);
            onParagraph(paragraph);
            return paragraph.start + paragraph.length + 1;
        });
    }

    void BaseParagraphs() {
        const QStringView range = text_.sliced(start_, end_ - start_);
        const bool marked = range.startsWith(u"- ") || range.startsWith(u"# ") ||
                            (range.size() >= 3 && range.sliced(1, 2) == u". ");
        if (start_ == 0 || !marked) {
            AddParagraphs(start_, end_ - start_,
                          plan_.noWordWrap ? kBaseNoWrapMetric : kBaseMetric);
        }
    }

    void Emphasis() {
        int p = Find(u"*", start_);
        while (p >= 0) {
            int goOn = 0;
            if (p + 1 < size_ && text_[p + 1] == u'*') {
                const int e = Find(u"**", p + 1);
                if (e < 0) {
                    return;
                }
                // "***" and the "****" the bold button inserts close at once: nothing to embolden.
                AddCharacters(p + 2, e - p - 2, MarkupFormat::kBold);
                goOn = e + 3;
            } else {
                const int e = Find(u"*", p + 1);
                if (e < 0) {
                    return;
                }
                AddCharacters(p + 1, e - p - 1, MarkupFormat::kItalic);
                goOn = e + 1;
            }
            if (end_ - goOn <= kEmphasisTail) {
                return;
            }
            p = Find(u"*", goOn);
        }
    }

    void Headings() {
        ForEachParagraphWith(u"# ", [&](const TextSpan& paragraph) {
            if (text_.sliced(paragraph.start, paragraph.length).startsWith(u"# ")) {
                AddParagraphs(paragraph.start, paragraph.length, kHeadingMetric);
                AddCharacters(paragraph.start, paragraph.length, MarkupFormat::kHeading);
            }
        });
    }

    void Bullets() {
        ForEachParagraphWith(u"- ", [&](const TextSpan& paragraph) {
            if (paragraph.length > 0 && text_[paragraph.start] == u'-') {
                AddParagraphs(paragraph.start, paragraph.length, kBulletMetric);
            }
        });
    }

    void NumberedItems() {
        ForEachParagraphWith(u". ", [&](const TextSpan& paragraph) {
            const QStringView line = text_.sliced(paragraph.start, paragraph.length);
            if (line.size() >= 3 && line.sliced(1, 2) == u". ") {
                AddParagraphs(paragraph.start, paragraph.length, kNumberedMetric);
            }
        });
    }

    // The characters from p up to the first line break or blank, at most kLinkWindow of them.
    void Links() {
        for (const QStringView prefix : kLinkPrefixes) {
            ForEachMatch(prefix, start_, [&](int p) {
                QStringView link = Window(p, kLinkWindow);
                link = link.first(CutBefore(link, QChar(u'\r')));
                link = link.first(CutBefore(link, QChar(u'\n')));
                link = link.first(CutBefore(link, QChar(u' ')));
                AddCharacters(p, static_cast<int>(link.size()), MarkupFormat::kLink);
                return p + 1;
            });
        }
    }

    // From "[" through the first "]"; without one in reach, the window and one more character.
    void CitationMarks() {
        ForEachMatch(u"[=", start_, [&](int p) {
            const QStringView window = Window(p, kCitationWindow);
            const int length = static_cast<int>(CutBefore(window, QChar(u']'))) + 1;
            AddCharacters(p, std::min(length, size_ - p), MarkupFormat::kLink);
            return p + 1;
        });
    }

    // Markers belong to the whole note, so they are looked for at its top whatever the range.
    void Markers() {
        for (const QStringView marker : kMarkers) {
            const int p = FindFromTop(marker, kMarkerWindow);
            if (p >= 0) {
                AddCharacters(p + 1, static_cast<int>(marker.size()) - 1,
                              MarkupFormat::kMarkerWord);
            }
        }
    }

    void SearchWords(const std::string& searchBoxText) {
        std::string words = searchBoxText;
        while (!words.empty()) {
            const QString word = QString::fromStdString(FirstWord(words));
            ForEachMatch(word, start_, [&](int p) {
                AddCharacters(p, static_cast<int>(word.size()), MarkupFormat::kHighlight);
                return p + 1;
            });
            // Each rest is shorter than the text it was cut from, so the splitting ends.
            words = RestAfterFirstWord(words);
        }
    }

    void Keywords(const std::vector<std::string>& keywords, int length) {
        for (const std::string& entry : keywords) {
            const QString keyword = QString::fromStdString(entry);
            if (keyword.isEmpty()) {
                continue;
            }
            for (int p = FindFromTop(keyword, length); p >= 0; p = Find(keyword, p + 2)) {
                AddCharacters(p, static_cast<int>(keyword.size()), MarkupFormat::kHighlight);
            }
        }
    }

  private:
    static qsizetype CutBefore(QStringView s, QChar stop) {
        const qsizetype at = s.indexOf(stop);
        return at < 0 ? s.size() : at;
    }

    QStringView text_;
    int size_;
    int start_;
    int end_;
    RenderPlan& plan_;
};

// The one scan of the whole text on every key. Qt finds a single character with vector
// instructions, and "#" is rare in notes, so only the places of a "#" are compared.
bool ContainsNoWrapMarker(QStringView text) {
    const QLatin1String marker(NoWrapMarker.data(), static_cast<qsizetype>(NoWrapMarker.size()));
    for (qsizetype at = text.indexOf(u'#'); at >= 0; at = text.indexOf(u'#', at + 1)) {
        if (text.sliced(at).startsWith(marker)) {
            return true;
        }
    }
    return false;
}

}  // namespace

RenderPlan PlanEditorRender(QStringView text, const RenderRequest& request) {
    RenderPlan plan;
    plan.noWordWrap = ContainsNoWrapMarker(text);
    plan.fontName = plan.noWordWrap ? "Courier New" : request.editorFontName;
    plan.fontSize = request.editorFontSize;

    // A start past the text leaves nothing to render. A start before it is taken as 0, and the
    // range never reaches past the text, so every later window lies inside the text.
    const int size = static_cast<int>(text.size());
    const int start = std::max(request.start, 0);
    if (start > size) {
        return plan;
    }
    const int length = std::clamp(request.length, 0, size);
    const int end =
        static_cast<int>(std::min<long long>(static_cast<long long>(start) + length, size));

    Planner planner(text, start, end, plan);
    planner.BaseParagraphs();
    planner.AddCharacters(start, end - start, MarkupFormat::kBaseReset);
    planner.Emphasis();
    planner.Headings();
    planner.Bullets();
    planner.NumberedItems();
    planner.Links();
    planner.CitationMarks();
    planner.Markers();
    planner.SearchWords(request.searchBoxText);
    if (request.highlightKeywords && request.keywords != nullptr) {
        planner.Keywords(*request.keywords, length);
    }
    return plan;
}

}  // namespace tq
