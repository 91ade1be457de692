#include "startup_report.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/gui/fenster.h"
#include "notes/gui/note_editor_panel.h"
#include "platform/rich_text_memo.h"
#include "storage/session_lock.h"

namespace tq {

namespace {

// Set before main runs, after the libraries are loaded: the report's time counts from here.
const std::chrono::steady_clock::time_point gProgramBegin = std::chrono::steady_clock::now();

struct StartupFigures {
    double elapsedMs = 0;
    long peakRssKib = 0;
};

// Runs `atIdle` once, the next time the main loop is about to sleep.
void OnceIdle(QObject* context, std::function<void()> atIdle) {
    auto idle = std::make_shared<QMetaObject::Connection>();
    *idle = QObject::connect(QAbstractEventDispatcher::instance(),
                             &QAbstractEventDispatcher::aboutToBlock, context,
                             [idle, atIdle = std::move(atIdle)] {
                                 QObject::disconnect(*idle);
                                 atIdle();
                             });
}

StartupFigures FiguresNow() {
    StartupFigures figures;
    figures.elapsedMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gProgramBegin)
            .count();
    // The peak of this process image only: getrusage's ru_maxrss keeps the high-water mark of
    // the process that started this one, across the exec.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            std::istringstream(line.substr(6)) >> figures.peakRssKib;
        }
    }
    return figures;
}

void ChangeNote(TFenster& window, ProgramState& state, Seams& seams, const std::string& title) {
    window.EditorPart()->ShowNote(title);
    if (state.CurrentNoteRow == 0) {
        std::fprintf(stderr, "startup-report: no note \"%s\"\n", title.c_str());
        std::fflush(stderr);
        seams.AskToEnd();
        return;
    }
    RichTextMemo* editor = window.EditorPart()->Editor();
    // The suffix but its last letter is put in at once; the last letter is typed, as a key that
    // changes the text is what marks the note to be saved. Then the editor is left.
    QString suffix = QString::fromUtf8(kReportChangedNoteSuffix);
    const QString lastLetter = suffix.right(1);
    suffix.chop(1);
    editor->SetText(editor->Text() + suffix);
    editor->SetCaretPosition(editor->TextLength());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_G, Qt::NoModifier, lastLetter);
    QCoreApplication::sendEvent(editor, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_G, Qt::NoModifier, lastLetter);
    QCoreApplication::sendEvent(editor, &release);
    window.EditorPart()->CommitEditorText();
    // Told once what the change set off is done, so that the timed end starts on an idle program.
    OnceIdle(&window, [title] {
        std::printf("startup-report changed %s\n", title.c_str());
        std::fflush(stdout);
    });
}

// The query in the search box and Return pressed, as the user searches; the seconds until the
// key is handled and the list filled.
double TimeSearch(TFenster& window, const QString& query) {
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("SuchEingabe"));
    if (box == nullptr) {
        std::fprintf(stderr, "startup-report: no search box\n");
        std::exit(1);
    }
    box->setText(query);
    const auto start = std::chrono::steady_clock::now();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &press);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &release);
    return seconds;
}

// The rows the search listed.
int ListedRows(const ProgramState& state) {
    int rows = 0;
    for (int r = 0; r < kResultListRows; ++r) {
        rows += !state.ResultList.Cell(r, kListKind).empty();
    }
    return rows;
}

void ReportSearches(TFenster& window, const ProgramState& state, const QString& query) {
    const double first = TimeSearch(window, query);
    const long peakKib = FiguresNow().peakRssKib;
    const int listed = ListedRows(state);
    std::string later;
    for (int i = 0; i < kReportLaterSearches; ++i) {
        QCoreApplication::processEvents();
        char milliseconds[32];
        std::snprintf(milliseconds, sizeof milliseconds, "%s%.3f", later.empty() ? "" : ",",
                      TimeSearch(window, query) * 1000);
        later += milliseconds;
    }
    std::printf("startup-report search first_ms=%.3f later_ms=%s peak_rss_kib=%ld listed=%d\n",
                first * 1000, later.c_str(), peakKib, listed);
    std::fflush(stdout);
}

void Report(TFenster& window, ProgramState& state, Seams& seams, const std::string& mode,
            const StartupFigures& figures) {
    std::printf("startup-report elapsed_ms=%.1f peak_rss_kib=%ld notes=%d references=%d\n",
                figures.elapsedMs, figures.peakRssKib, state.NoteCount, state.ReferenceCount);
    std::fflush(stdout);
    const std::string_view changePrefix = kReportChangeNotePrefix;
    if (mode.starts_with(changePrefix)) {
        ChangeNote(window, state, seams, mode.substr(changePrefix.size()));
        return;
    }
    const std::string_view searchPrefix = kReportSearchPrefix;
    if (mode.starts_with(searchPrefix)) {
        ReportSearches(window, state, QString::fromStdString(mode.substr(searchPrefix.size())));
    }
    // The lock as a normal end leaves it; the ending asked for here saves nothing.
    ReleaseSessionLock(seams, {state.DataFolder, state.ComputerId});
    seams.AskToEnd();
}

}  // namespace

void ReportStartupWhenAsked(TFenster& window, ProgramState& state, Seams& seams) {
    const std::string mode = qEnvironmentVariable(kReportStartupVariable).toStdString();
    if (mode.empty()) {
        return;
    }
    // Connected after the window's own handler, so this runs once the second step is done.
    QObject::connect(window.StartupCountdown(), &QTimer::timeout, &window,
                     [&window, &state, &seams, mode] {
                         OnceIdle(&window, [&window, &state, &seams, mode] {
                             const StartupFigures figures = FiguresNow();
                             // The loop is about to sleep: the rest runs as a posted call, which
                             // wakes it.
                             QMetaObject::invokeMethod(
                                 &window,
                                 [&window, &state, &seams, mode, figures] {
                                     Report(window, state, seams, mode, figures);
                                 },
                                 Qt::QueuedConnection);
                         });
                     });
}

}  // namespace tq
