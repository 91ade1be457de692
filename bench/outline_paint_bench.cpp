// Times a paint of the outline tab whose nodes hold 100 KB of text each: laying out every text
// whole froze the tab for seconds on every paint.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <string>

#include "notes/gui/outline_tab.h"
#include "quiet_seams.h"
#include "storage/program_state.h"
#include "storage/text_file.h"

namespace tq {
namespace {

constexpr int kLongNodes = 40;
constexpr std::size_t kNodeTextBytes = 100000;

// A window that lets the tab do nothing beyond showing itself.
class IdleOutlineWindow : public OutlineTabWindow {
  public:
    void StopRefresh() override {}
    void RestartRefresh() override {}
    void EnableRefresh() override {}
    bool OutlineTabShown() const override { return true; }
    void ShowMainPage() override {}
    void ShowNoteNumbered(const std::string&) override {}
    void ShowReference(const std::string&) override {}
    const QObject* ResultList() const override { return nullptr; }
    void SetFocusTarget(FocusControl) override {}
    void OpenPrintOptions() override {}
};

// The widgets need an application; the benchmark's own main makes none.
void NeedApplication() {
    if (QApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "tq_large_input_bench";
        static char* argv[] = {name, nullptr};
        // Kept to the end of the program, as the widgets of any case may need it.
        static auto* application = new QApplication(argc, argv);
        (void)application;
    }
}

void BM_PaintOutlineOfLongNodeTexts(benchmark::State& run) {
    NeedApplication();
    QTemporaryDir folder;
    ProgramState state;
    state.DataFolder = folder.path().toStdString() + "/";
    state.OutlineFileName = "lang.tree";
    std::string node;
    while (node.size() < kNodeTextBytes) {
        node += "Ein sehr langer Gliederungspunkt mit vielen Wörtern ";
    }
    std::string outline;
    for (int i = 0; i < kLongNodes; ++i) {
        outline += node + "\r\n";
    }
    WriteFileAtomically(state.DataFolder + state.OutlineFileName, outline);
    bench::QuietSeams seams;
    IdleOutlineWindow window;
    OutlineTab tab(state, seams, window);
    tab.resize(400, 900);
    tab.IconGliederungClick();
    for (auto _ : run) {
        benchmark::DoNotOptimize(tab.grab());
    }
}
BENCHMARK(BM_PaintOutlineOfLongNodeTexts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tq
