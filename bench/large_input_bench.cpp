// Times the inputs that once took minutes, so that a return to quadratic work shows here: a paste
// with long runs of combining marks, an outline file with deep nesting and many branches, and the
// print of an outline of many nodes beside many notes (and, where the widgets are built, a paint of
// the outline tab with long node texts: outline_paint_bench.cpp).

#include <benchmark/benchmark.h>

#include <QString>

#include <string>
#include <vector>

#include "exchange/import_text.h"
#include "notes/outline_file.h"
#include "notes/outline_node_text.h"
#include "notes/print_output.h"
#include "storage/program_state.h"

namespace tq {
namespace {

std::string Utf8Of(const std::vector<char32_t>& points) {
    return QString::fromUcs4(points.data(), static_cast<qsizetype>(points.size())).toStdString();
}

void BM_PasteWithManyCombiningMarks(benchmark::State& run) {
    // A letter with 160,000 marks of alternating classes, then 160,000 letters with a mark each.
    std::vector<char32_t> points = {U'a'};
    for (int i = 0; i < 160000; ++i) {
        points.push_back(i % 2 == 0 ? 0x301 : 0x316);
    }
    for (int i = 0; i < 80000; ++i) {
        points.insert(points.end(), {0x3B1, 0x301, 0x3B5, 0x316});
    }
    const std::string paste = Utf8Of(points);
    for (auto _ : run) {
        benchmark::DoNotOptimize(ImportableText(paste));
    }
}
BENCHMARK(BM_PasteWithManyCombiningMarks)->Unit(benchmark::kMillisecond);

void BM_ReadDeepOutline(benchmark::State& run) {
    std::string bytes;
    for (int i = 0; i < 80000; ++i) {
        bytes += "A\r\n\tB\r\n\t\tC\r\n";
    }
    for (int depth = 0; depth < 2000; ++depth) {
        bytes.append(static_cast<std::size_t>(depth), '\t');
        bytes += "D\r\n";
    }
    for (auto _ : run) {
        benchmark::DoNotOptimize(ParseOutline(bytes));
    }
}
BENCHMARK(BM_ReadDeepOutline)->Unit(benchmark::kMillisecond);

void BM_PrintOutlineOfManyNotes(benchmark::State& run) {
    constexpr int kCount = 90000;
    ProgramState state;
    state.AllocateTables(kCount);
    OutlineTree outline;
    for (int row = 1; row <= kCount; ++row) {
        RecordRow& note = state.NoteTable.Row(row);
        note[kNoteNumber] = std::to_string(row);
        note[kNoteTitle] = note[kNoteNumber];
        outline.Add(0, NoteNodeText("Titel", std::to_string(kCount - row / 2)));
        std::string gone = "[=";
        gone += std::to_string(row);
        gone += "-Anon (1970)=]";
        outline.Add(0, gone);
    }
    for (auto _ : run) {
        benchmark::DoNotOptimize(OutlineDocument(state, outline));
    }
}
BENCHMARK(BM_PrintOutlineOfManyNotes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tq

BENCHMARK_MAIN();
