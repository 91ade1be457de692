// Times the inputs that once took minutes, so that a return to quadratic work shows here: a paste
// with long runs of combining marks, BibTeX macros built from macros, an outline file with deep
// nesting and many branches, the print of an outline of many nodes beside many notes, the compile
// of a manuscript with many marks and of a long one whose "[" are never closed (and, where the
// widgets are built, a paint of the outline tab with long node texts: outline_paint_bench.cpp).

#include <benchmark/benchmark.h>

#include <QString>

#include <string>
#include <vector>

#include "exchange/format_importers.h"
#include "exchange/import_records.h"
#include "exchange/import_text.h"
#include "notes/outline_file.h"
#include "notes/outline_node_text.h"
#include "notes/print_output.h"
#include "references/manuscript_compile.h"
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

// "@string{<name><i> = <name><i-1> # <addition>}" and an entry that uses it.
void AppendChainedMacro(std::string& paste, const char* name, int i, const char* addition) {
    const std::string number = std::to_string(i);
    paste.append("@string{").append(name).append(number).append(" = ").append(name);
    paste.append(std::to_string(i - 1)).append(" # ").append(addition).append("}\n");
    paste.append("@misc{").append(name).append(number).append(", note = ").append(name);
    paste.append(number).append("}\n");
}

void BM_PasteWithChainedMacros(benchmark::State& run) {
    // 60,000 macros that each double the one before, then a chain of 100,000 that each add a
    // letter, every one used by an entry.
    std::string paste = "@string{d0 = {x}}\n@string{c0 = {x}}\n";
    for (int i = 1; i <= 60000; ++i) {
        std::string before = std::to_string(i - 1);
        before.insert(0, 1, 'd');
        AppendChainedMacro(paste, "d", i, before.c_str());
    }
    for (int i = 1; i <= 100000; ++i) {
        AppendChainedMacro(paste, "c", i, "{y}");
    }
    for (auto _ : run) {
        ImportedRecords records(1000000);
        ImportBibTeX(paste, records);
        benchmark::DoNotOptimize(records.TakeTable());
    }
}
BENCHMARK(BM_PasteWithChainedMacros)->Unit(benchmark::kMillisecond);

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

// 16,000 references cited once each and then again; every 40 share author and year, so the
// labels need letters.
void BM_CompileManyMarks(benchmark::State& run) {
    constexpr int kCount = 16000;
    ProgramState state;
    state.AllocateTables(kCount);
    state.StyleTable.Option(kQuellenHinweisTyp) = "Kestrin (1970)";
    std::string manuscript;
    for (int row = 1; row <= kCount; ++row) {
        RecordRow& reference = state.ReferenceTable.Row(row);
        reference[kRefId] = std::to_string(row);
        reference[kRefAuthors] = "Autor" + std::to_string(row % 400) + ", A.";
        reference[kRefYear] = std::to_string(1950 + row % 40);
    }
    for (int round = 0; round < 2; ++round) {
        for (int row = 1; row <= kCount; ++row) {
            manuscript += "Wie gezeigt [=";
            manuscript += std::to_string(round == 0 ? row : kCount + 1 - row);
            manuscript += "#12-Autor (1970)=], und weiter. ";
        }
    }
    for (auto _ : run) {
        benchmark::DoNotOptimize(CompileManuscript(manuscript, ManuscriptFormat::kRtf, state));
    }
}
BENCHMARK(BM_CompileManyMarks)->Unit(benchmark::kMillisecond);

// 8 MB of text in which no "[" is ever closed.
void BM_CompileUnclosedBrackets(benchmark::State& run) {
    ProgramState state;
    state.AllocateTables(10);
    state.StyleTable.Option(kQuellenHinweisTyp) = "Kestrin (1970)";
    std::string manuscript;
    while (manuscript.size() < 8'000'000) {
        manuscript += "Text [offene Bemerkung ";
    }
    for (auto _ : run) {
        benchmark::DoNotOptimize(CompileManuscript(manuscript, ManuscriptFormat::kRtf, state));
    }
}
BENCHMARK(BM_CompileUnclosedBrackets)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tq

BENCHMARK_MAIN();
