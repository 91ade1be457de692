// Times the editor: the whole render of a 10,000-character note that holds every element of the
// note markup, the paragraph render after each key in a 1 MB note beside the same in a short
// one, a key in the 1 MB note from the key event to the painted editor, and the back-link scan of
// the note view on a generated database beside a plain memmem scan for the link over the same
// texts.

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench_options.h"
#include "editor_report.h"
#include "generated_database.h"
#include "memmem_scan.h"
#include "notes/backlinks.h"
#include "notes/gui/markup_applier.h"
#include "notes/markup_render_plan.h"
#include "notes/note_view.h"
#include "platform/rich_text_memo.h"
#include "random_text.h"
#include "sample_words.h"
#include "storage/notes_database.h"
#include "timed_runs.h"
#include "timings.h"

namespace tq::bench {

namespace {

constexpr int kShortNoteCharacters = 10000;
constexpr int kLongNoteCharacters = 1000000;
// Two words of the sample vocabulary, each in a few of every thousand words.
constexpr const char* kSearchBoxText = "Theorie Methode";
// An editor on a laptop screen. The memo is shown, as the program's is, so that Qt lays out and
// paints it as there.
constexpr int kEditorWidth = 900;
constexpr int kEditorHeight = 700;
// Notes and references that link to the chosen note, and as many that link to a longer number.
// Fewer in all than the back-link table holds, so that the scan goes through both tables.
constexpr int kLinksPerTable = 40;

static_assert(kLinksPerTable * 2 < kBacklinkEntries);
// A key's way to the screen takes a few milliseconds; the median wants more runs than the renders.
constexpr int kLeastKeyToPaintRuns = 21;
constexpr int kPaintPollMs = 1;
constexpr double kLongestPaintWaitSeconds = 5;
static_assert(static_cast<int>(kNoteText) == static_cast<int>(kRefAnnotation));

// Paragraphs of sample words in turn: a heading, text with emphasis, a link, a citation mark and
// now and then a search word or keyword, a bullet, a numbered item.
class MarkupNoteWriter {
  public:
    explicit MarkupNoteWriter(std::uint32_t seed) : random_(seed) {}

    // The markers at the top, then paragraphs up to exactly `characters` characters.
    QString Note(int characters) {
        QString note = QStringLiteral("#pin# #tag# ") + Text(random_.Words(4)) +
                       QStringLiteral(" #hide# #lock#\n");
        for (int paragraph = 0; note.size() < characters; ++paragraph) {
            note += Text(Paragraph(paragraph));
            note += u'\n';
        }
        note.truncate(characters);
        return note;
    }

  private:
    static QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

    std::string Paragraph(int index) {
        switch (index % 5) {
            case 0:
                return "# " + random_.Words(random_.Between(2, 5));
            case 1:
            case 3:
                return Body(index);
            case 2:
                return "- " + random_.Words(random_.Between(4, 12)) + " **" + random_.Words(1) +
                       "**";
            default:
                return std::to_string(1 + index / 5 % 9) + ". " +
                       random_.Words(random_.Between(4, 12));
        }
    }

    std::string Body(int index) {
        std::string body = random_.Words(random_.Between(6, 14)) + " **" + random_.Words(2) +
                           "** " + random_.Words(random_.Between(3, 8)) + " *" + random_.Words(1) +
                           "* " + random_.Words(random_.Between(3, 8)) + " " + Link(index) + " " +
                           random_.Words(random_.Between(3, 8)) +
                           " [=" + std::string(random_.Pick(surnames_)) + " " +
                           std::to_string(random_.Between(1950, 2025)) + ", S. " +
                           std::to_string(random_.Between(1, 400)) + "] " +
                           random_.Words(random_.Between(4, 12)) + ".";
        if (index % 4 == 1) {
            body += " Zur Theorie und Methode: " + random_.Words(random_.Between(3, 8)) + ".";
        }
        return body;
    }

    // The link kinds in turn.
    std::string Link(int index) {
        const std::string number = std::to_string(random_.Between(1, 99999));
        switch (index / 2 % 4) {
            case 0:
                return "https://www.beispiel.de/texte/" + number + ".html";
            case 1:
                return "file:///home/daten/aufsatz_" + number + ".pdf";
            case 2:
                return "ref://" + number + "_" + std::string(random_.Pick(surnames_)) + "_" +
                       std::to_string(random_.Between(1950, 2025));
            default:
                return "note://" + number + "_Gedanken_zur_Methode";
        }
    }

    RandomText random_;
    std::vector<std::string_view> surnames_ = SplitSampleList(kSurnames);
};

std::vector<std::string> BenchKeywords() {
    return {"Diskurs", "Kritik", "Rezeption", "Quelle", "Aufklärung"};
}

RenderRequest EditorRequest(const std::vector<std::string>& keywords) {
    RenderRequest request;
    request.searchBoxText = kSearchBoxText;
    request.keywords = &keywords;
    return request;
}

// As the keyword list renders the note: from its top, keywords highlighted.
RenderRequest WholeNoteRequest(const std::vector<std::string>& keywords) {
    RenderRequest request = EditorRequest(keywords);
    request.length = kShortNoteCharacters;
    request.highlightKeywords = true;
    return request;
}

// As the editor renders after a key: the paragraph that holds the caret, without keywords.
RenderRequest CaretParagraphRequest(const RichTextMemo& memo,
                                    const std::vector<std::string>& keywords) {
    const TextSpan paragraph = memo.ParagraphAt(memo.CaretPosition());
    RenderRequest request = EditorRequest(keywords);
    request.start = paragraph.start;
    request.length = paragraph.length;
    return request;
}

// A memo on screen holding a note, as the editor holds one.
struct ShownEditor {
    explicit ShownEditor(const QString& note) {
        memo.resize(kEditorWidth, kEditorHeight);
        memo.show();
        memo.SetText(note);
        QCoreApplication::processEvents();
    }

    RichTextMemo memo;
};

// Where in the paragraph the keys are typed.
enum class TypingAt { kMiddle, kStart };

// A memo where a key is typed again and again in a paragraph in the middle of the note, one
// with emphasis, a link and a citation mark.
class TypingScene : public ShownEditor {
  public:
    TypingScene(const QString& note, TypingAt at) : ShownEditor(note) {
        const int middle = memo.TextLength() / 2;
        const int mark = std::max(memo.FindText(u"[=", middle, memo.TextLength() - middle), 0);
        const TextSpan paragraph = memo.ParagraphAt(mark);
        caret_ = paragraph.start + (at == TypingAt::kMiddle ? paragraph.length / 2 : 0);
    }

    // The key, typed untimed; the caret stands after it.
    RichTextMemo& TypeKey(const QString& key) {
        PlaceCaret();
        memo.InsertPlainText(key);
        QCoreApplication::processEvents();
        return memo;
    }

    void PlaceCaret() {
        memo.SetCaretPosition(caret_);
        QCoreApplication::processEvents();
    }

  private:
    int caret_ = 0;
};

// Notes when the memo's visible area is painted. Seen before the paint itself, but the event is
// delivered in full before the loop that delivered it comes back.
class PaintWatch : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        return QObject::eventFilter(watched, event);
    }

    bool painted = false;
};

// A key as the user types it into the focused memo of a shown window: the key events posted, the
// paragraph rendered on the key's release where the editor renders it (a key that can change the
// paragraph's markup), and the memo painted.
class KeyToPaintScene : public TypingScene {
  public:
    KeyToPaintScene(const QString& note, TypingAt at, const std::vector<std::string>& keywords)
        : TypingScene(note, at) {
        memo.activateWindow();
        memo.setFocus();
        memo.viewport()->installEventFilter(&paintWatch_);
        QObject::connect(
            &memo, &RichTextMemo::KeyUp, &memo, [this, keywords](int key, Qt::KeyboardModifiers) {
                if (key == Qt::Key_Asterisk || key == Qt::Key_Plus) {
                    ApplyRenderPlan(
                        memo, PlanEditorRender(memo.Text(), CaretParagraphRequest(memo, keywords)));
                }
            });
        QCoreApplication::processEvents();
    }

    // Untimed: the memo in front with the focus, the caret where the keys go, all painted.
    void Prepare() {
        memo.activateWindow();
        memo.setFocus();
        PlaceCaret();
    }

    // Returns once the memo has painted after the key; throws when the key is not typed or the memo
    // does not paint in time.
    void TypeAndAwaitPaint(int key, const QString& text) {
        const int lengthBefore = memo.TextLength();
        paintWatch_.painted = false;
        QCoreApplication::postEvent(&memo,
                                    new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
        QCoreApplication::postEvent(&memo,
                                    new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
        const auto start = std::chrono::steady_clock::now();
        while (!paintWatch_.painted) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, kPaintPollMs);
            if (SecondsSince(start) > kLongestPaintWaitSeconds) {
                throw std::runtime_error("the editor did not paint after a key");
            }
        }
        if (memo.TextLength() != lengthBefore + 1) {
            throw std::runtime_error("the key did not reach the editor");
        }
    }

  private:
    PaintWatch paintWatch_;
};

// The note the back links lead to, and how many texts were made to link to it or to a note whose
// number starts with its own.
struct LinkedNote {
    std::string number;
    std::string title;
    int linkingNotes = 0;
    int linkingReferences = 0;
    int longerNumberLinks = 0;
};

void AppendLink(std::string& text, const std::string& link) {
    text += "\r\nSiehe note://" + link;
}

// The generated texts link to no note: the middle note gets links from notes and references
// spread over the tables, and as many texts link to notes whose number starts with its own.
LinkedNote AddNoteLinks(ProgramState& state, int records) {
    LinkedNote linked;
    const int chosen = (records + 1) / 2;
    linked.number = std::to_string(chosen);
    linked.title = state.NoteTable.Cell(kRowsKeptFreeForNewNotes + chosen, kNoteTitle);
    std::string link = linked.number + "_" + linked.title;
    std::replace(link.begin(), link.end(), ' ', '_');
    const std::string longerNumber = linked.number + "0_Andere_Notiz";

    const int step = (records + kLinksPerTable - 1) / kLinksPerTable;
    for (int record = 1; record <= records; record += step) {
        const int decoy = std::min(record + step / 2, records);
        if (record != chosen) {
            AppendLink(state.NoteTable.Cell(kRowsKeptFreeForNewNotes + record, kNoteText), link);
            ++linked.linkingNotes;
        }
        AppendLink(state.ReferenceTable.Cell(record, kRefAnnotation), link);
        ++linked.linkingReferences;
        AppendLink(state.NoteTable.Cell(kRowsKeptFreeForNewNotes + decoy, kNoteText), longerNumber);
        AppendLink(state.ReferenceTable.Cell(decoy, kRefAnnotation), longerNumber);
        linked.longerNumberLinks += 2;
    }
    return linked;
}

// The baseline: how many note texts and reference annotations hold `link`.
int ScanLinkTexts(const ProgramState& state, std::string_view link) {
    return CountRowsHolding(state, kNoteText, link);
}

// The editors the render runs work in, and what they render with.
struct Scenes {
    QString shortNote;
    QString longNote;
    ShownEditor wholeRender;
    TypingScene shortTyping;
    TypingScene longTyping;
    // Here every key is an asterisk at the start of the paragraph, which pairs the asterisks
    // after it anew: the paragraph's emphasis changes with every key.
    TypingScene shortMarkupTyping;
    TypingScene longMarkupTyping;
    std::vector<std::string> keywords = BenchKeywords();
    KeyToPaintScene longKeyToPaint{longNote, TypingAt::kMiddle, keywords};
    KeyToPaintScene longMarkupKeyToPaint{longNote, TypingAt::kStart, keywords};
};

// Every run's time is kept, for the median. One untimed run first, as for the other operations.
void RegisterKeyToPaint(KeyToPaintScene& scene, SampleTimes& samples, int iterations,
                        const char* operation, int key, const QString& text) {
    const auto runs = [&scene, &samples, operation, key, text](benchmark::State& run) {
        scene.Prepare();
        scene.TypeAndAwaitPaint(key, text);
        for (auto _ : run) {
            scene.Prepare();
            const auto start = std::chrono::steady_clock::now();
            scene.TypeAndAwaitPaint(key, text);
            const double seconds = SecondsSince(start);
            run.SetIterationTime(seconds);
            samples[operation].push_back(seconds);
        }
    };
    benchmark::RegisterBenchmark(operation, runs)
        ->Iterations(std::max(iterations, kLeastKeyToPaintRuns))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void RegisterEditorOperations(Scenes& scenes, Timings& timings, int iterations) {
    RegisterTimedRuns(
        timings, iterations, operation::kRenderPlan,
        [&scenes]() -> const QString& { return scenes.shortNote; },
        [whole = WholeNoteRequest(scenes.keywords)](const QString& note) {
            benchmark::DoNotOptimize(PlanEditorRender(note, whole));
        });
    RegisterTimedRuns(
        timings, iterations, operation::kRenderPlanApply,
        [&scenes]() -> RichTextMemo& {
            RichTextMemo& memo = scenes.wholeRender.memo;
            memo.SetText(scenes.shortNote);
            QCoreApplication::processEvents();
            return memo;
        },
        [whole = WholeNoteRequest(scenes.keywords)](RichTextMemo& memo) {
            ApplyRenderPlan(memo, PlanEditorRender(memo.Text(), whole));
        });

    const auto renderParagraph = [&scenes](RichTextMemo& memo) {
        ApplyRenderPlan(
            memo, PlanEditorRender(memo.Text(), CaretParagraphRequest(memo, scenes.keywords)));
    };
    RegisterTimedRuns(
        timings, iterations, operation::kKeyShortNote,
        [&scenes]() -> RichTextMemo& { return scenes.shortTyping.TypeKey(QStringLiteral("e")); },
        renderParagraph);
    RegisterTimedRuns(
        timings, iterations, operation::kKeyLongNote,
        [&scenes]() -> RichTextMemo& { return scenes.longTyping.TypeKey(QStringLiteral("e")); },
        renderParagraph);
    RegisterTimedRuns(
        timings, iterations, operation::kKeyMarkupShortNote,
        [&scenes]() -> RichTextMemo& {
            return scenes.shortMarkupTyping.TypeKey(QStringLiteral("*"));
        },
        renderParagraph);
    RegisterTimedRuns(
        timings, iterations, operation::kKeyMarkupLongNote,
        [&scenes]() -> RichTextMemo& {
            return scenes.longMarkupTyping.TypeKey(QStringLiteral("*"));
        },
        renderParagraph);
}

void RegisterKeyToPaintOperations(Scenes& scenes, SampleTimes& samples, int iterations) {
    RegisterKeyToPaint(scenes.longKeyToPaint, samples, iterations, operation::kKeyToPaintLongNote,
                       Qt::Key_E, QStringLiteral("e"));
    RegisterKeyToPaint(scenes.longMarkupKeyToPaint, samples, iterations,
                       operation::kKeyToPaintMarkupLongNote, Qt::Key_Asterisk, QStringLiteral("*"));
}

void RegisterBacklinkOperations(ProgramState& state, const LinkedNote& linked, Timings& timings,
                                int iterations) {
    const auto subject = [&state]() -> ProgramState& { return state; };
    RegisterTimedRuns(timings, iterations, operation::kScanNoteLinks, subject,
                      [link = "note://" + linked.number](ProgramState& scanned) {
                          benchmark::DoNotOptimize(ScanLinkTexts(scanned, link));
                      });
    RegisterTimedRuns(timings, iterations, operation::kCollectBacklinks, subject,
                      [number = linked.number](ProgramState& scanned) {
                          benchmark::DoNotOptimize(CollectNoteBacklinks(scanned, number));
                      });
    RegisterTimedRuns(timings, iterations, operation::kOpenNote, subject,
                      [title = linked.title](ProgramState& scanned) {
                          benchmark::DoNotOptimize(MakeNoteCurrent(scanned, title));
                      });
}

// What the renders and scans do, so that the times can be judged.
void PrintWorkDone(const Scenes& scenes, ProgramState& state, const LinkedNote& linked) {
    std::printf("\nwhole render of the %d-character note: %zu steps\n",
                static_cast<int>(scenes.shortNote.size()),
                PlanEditorRender(scenes.shortNote, WholeNoteRequest(scenes.keywords)).steps.size());
    for (const TypingScene* scene : {&scenes.shortTyping, &scenes.longTyping,
                                     &scenes.shortMarkupTyping, &scenes.longMarkupTyping}) {
        const RichTextMemo& memo = scene->memo;
        const RenderRequest request = CaretParagraphRequest(memo, scenes.keywords);
        std::printf("key in the %d-character note: a paragraph of %d characters, %zu steps\n",
                    memo.TextLength(), request.length,
                    PlanEditorRender(memo.Text(), request).steps.size());
    }
    const std::string link = "note://" + linked.number;
    std::printf(
        "%s (\"%s\"): %d back links found; %d notes and %d references link to it, %d texts"
        " to longer numbers; memmem finds \"%s\" in %d texts\n",
        link.c_str(), linked.title.c_str(), CollectNoteBacklinks(state, linked.number),
        linked.linkingNotes, linked.linkingReferences, linked.longerNumberLinks, link.c_str(),
        ScanLinkTexts(state, link));
}

int RunBench(int argc, char** argv) {
    const std::optional<BenchOptions> started = StartBenchmark(argc, argv);
    if (!started) {
        return 1;
    }
    const BenchOptions& options = *started;
    QApplication application(argc, argv);

    const auto preparationStart = std::chrono::steady_clock::now();
    MarkupNoteWriter writer(kGeneratorSeed);
    const QString shortNote = writer.Note(kShortNoteCharacters);
    const QString longNote = writer.Note(kLongNoteCharacters);
    Scenes scenes{shortNote,
                  longNote,
                  ShownEditor(shortNote),
                  TypingScene(shortNote, TypingAt::kMiddle),
                  TypingScene(longNote, TypingAt::kMiddle),
                  TypingScene(shortNote, TypingAt::kStart),
                  TypingScene(longNote, TypingAt::kStart)};
    ProgramState state;
    GenerateDatabase(state, {options.records, options.records});
    const LinkedNote linked = AddNoteLinks(state, options.records);
    std::printf(
        "notes of %d and %d characters in editors, %d notes and %d references generated"
        " in %.1f s\n",
        kShortNoteCharacters, kLongNoteCharacters, options.records, options.records,
        SecondsSince(preparationStart));
    std::fflush(stdout);

    Timings timings;
    SampleTimes keyToPaint;
    RegisterEditorOperations(scenes, timings, options.iterations);
    RegisterKeyToPaintOperations(scenes, keyToPaint, options.iterations);
    RegisterBacklinkOperations(state, linked, timings, options.iterations);
    benchmark::RunSpecifiedBenchmarks();
    PrintWorkDone(scenes, state, linked);
    PrintEditorTargetReport(timings);
    PrintKeyToPaintReport(keyToPaint);
    benchmark::Shutdown();
    return 0;
}

}  // namespace

}  // namespace tq::bench

int main(int argc, char** argv) {
    // The editor is a widget, but the benchmark needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    try {
        return tq::bench::RunBench(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "editor bench: %s\n", error.what());
        return 1;
    }
}
