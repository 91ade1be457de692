/*
 * Drives every importer with random, truncated and oversized texts and applies the same checks
 * each time. The import must end, and the table may hold no more rows than the text has lines plus
 * two. Record ids must run 1, 2, 3 in row order, every cell must stay within kImportValueLimit,
 * and cells must stay valid UTF-8 when the input was. kImporters lets each text pass through all
 * five importers, and ExpectBoundedImport holds the shared checks. A last test bounds how much
 * output chained BibTeX string macros may produce.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/bibtex_values.h"
#include "exchange/format_importers.h"
#include "exchange/import_format.h"
#include "exchange/import_lines.h"
#include "exchange/import_records.h"
#include "exchange/import_text.h"
#include "support/import_samples.h"
#include "test_paths.h"

namespace tq {
namespace {

using test::ImportSampleNames;
using test::ReadImportSample;

struct NamedImporter {
    const char* name;
    // Each importer reads the whole text and writes into the records it is given.
    void (*run)(std::string_view, ImportedRecords&);
};
constexpr NamedImporter kImporters[] = {
    {"Refer", ImportRefer}, {"BibTeX", ImportBibTeX},           {"PubMed", ImportPubMed},
    {"RIS", ImportRis},     {"Katalog", ImportCatalogueRecord},
};

bool IsValidUtf8(std::string_view text) {
    // Decoding replaces any byte sequence that is not UTF-8, so re-encoding returns the same bytes
    // only when the text was valid.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUtf8() ==
           QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

int LineCount(std::string_view text) {
    int lines = 0;
    // Lines are counted with the importers' own line walk, so CR, LF and CR LF count the same way
    // the importers see them.
    ForEachImportLine(text, [&lines](std::string_view) { ++lines; });
    return lines;
}

// Whatever the text, an importer ends, keeps at most one record per line (plus record 1), and
// keeps every value within the limit as valid UTF-8 when the text was.
void ExpectBoundedImport(const NamedImporter& importer, std::string_view text,
                         const std::string& what) {
    const bool validText = IsValidUtf8(text);
    // The record limit is set far above any test text, so it never hides a breach of the per-line
    // bound.
    ImportedRecords records(1000000);
    importer.run(text, records);
    const RecordTable table = records.TakeTable();
    // Record 1 exists before any marker, and rows start at 1. A text of n lines may therefore give
    // n + 1 records and a RowCount of n + 2.
    ASSERT_LE(table.RowCount(), LineCount(text) + 2) << importer.name << " " << what;
    for (int row = 1; row < table.RowCount(); ++row) {
        ASSERT_EQ(table.Cell(row, kRefId), std::to_string(row)) << importer.name << " " << what;
        for (int column = 1; column < kImportColumns; ++column) {
            const std::string& cell = table.Cell(row, column);
            ASSERT_LE(cell.size(), kImportValueLimit) << importer.name << " " << what;
            // The UTF-8 check on cells applies only when the input was valid, because invalid
            // input bytes may pass through unchanged.
            if (validText) {
                ASSERT_TRUE(IsValidUtf8(cell))
                    << importer.name << " " << what << " row " << row << " column " << column;
            }
        }
    }
}

// Random texts made mostly of the pieces the importers look for, so that the random bytes
// reach deep into every reader.
std::string RandomText(std::mt19937& random) {
    static const std::vector<std::string> kPieces = {
        "TY  - ",   "ER  -",      "AU  - ", "PY  - ", "SP  - ", "EP  - ", "%0 ",    "%A ",
        "%E ",      "%N",         "PMID- ", "FAU - ", "DP  - ", "TI  - ", "      ", "@article{",
        "@string{", "author = {", " and ",  "{",      "}",      "\"",     "#",      ",",
        "=",        "\\'",        "\\\"{",  "### ",   "00",     "100 ",   "245 ",   " $a ",
        " $e ",     "$b",         "260 ",   "403",    "433",    "540",    "7000 ",  "|",
        "¬",        "ü",          "\xC3",   "\xE4",   "\r\n",   "\n",     "\r",     "-",
        "/",        "2024",       "x",      " ",
    };
    // Pieces are drawn evenly, and a text takes 0 to 300 steps.
    std::uniform_int_distribution<size_t> piece(0, kPieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 300);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string text;
    for (int i = length(random); i > 0; --i) {
        // Every seventh step adds one raw byte of any value, so broken UTF-8 and control bytes
        // turn up among the markers.
        if (i % 7 == 0) {
            text.push_back(static_cast<char>(byte(random)));
        } else {
            text.append(kPieces[piece(random)]);
        }
    }
    return text;
}

TEST(ImportRobustness, RandomTextsEndWithBoundedRecords) {
    // A fixed seed gives every run the same 400 texts, so a failure repeats.
    std::mt19937 random(20261215);
    for (int round = 0; round < 400; ++round) {
        std::string text = RandomText(random);
        if (round % 2 == 0) {
            // Even rounds go through ImportableText first, which makes the UTF-8 check on cells
            // apply. Odd rounds keep the raw bytes.
            text = ImportableText(text);  // valid UTF-8 must stay valid
        }
        for (const NamedImporter& importer : kImporters) {
            ExpectBoundedImport(importer, text, "round " + std::to_string(round));
        }
        // These two calls only have to end on the text; their results are not used.
        DetectImportFormat(text);
        ImportableText(text);
    }
}

TEST(ImportRobustness, EverySampleCutAfterEveryLine) {
    const std::vector<std::string> names = ImportSampleNames();
    ASSERT_FALSE(names.empty()) << "no samples in " << TQ_SAMPLES_DIR;
    for (const std::string& name : names) {
        const std::string text = ImportableText(ReadImportSample(name));
        // Each cut stops just before a newline, so the last line of every prefix is unterminated
        // and records may end in the middle of a field.
        for (size_t cut = text.find('\n'); cut != std::string::npos;
             cut = text.find('\n', cut + 1)) {
            for (const NamedImporter& importer : kImporters) {
                ExpectBoundedImport(importer, std::string_view(text).substr(0, cut),
                                    name + " cut at " + std::to_string(cut));
            }
        }
    }
}

TEST(ImportRobustness, MegabyteLinesGiveBoundedValues) {
    const std::string mega(1 << 20, 'x');
    const std::string braces(1 << 20, '{');
    // Each text puts 1 MiB values into the fields, continuation lines and macros of one format.
    // The brace run never closes, and the macro is concatenated four times. The last two texts are
    // about a million empty lines, which tests the per-line row bound.
    const std::vector<std::string> texts = {
        "TY  - JOUR\nTI  - " + mega + "\n      " + mega + "\nAU  - " + mega + "\nER  - \n",
        "PMID- 1\nTI  - " + mega + "\n      " + mega + "\nDP  - " + mega + "\n",
        "%0 Book\n%A " + mega + "\n%T " + mega + "\n",
        "@article{k,\n  author = {" + mega + " and " + mega + "},\n  title = {" + braces + "\n",
        "@string{m = {" + mega + "}}\n@book{k, title = m # m # m # m}\n",
        "### \n100 $a " + mega + "\n245 $a " + mega + " $e " + mega + "\n433 " + mega + "\n",
        std::string(1 << 20, '\n'),
        std::string(1 << 20, '\r'),
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        for (const NamedImporter& importer : kImporters) {
            ExpectBoundedImport(importer, texts[i], "text " + std::to_string(i));
        }
        DetectImportFormat(texts[i]);
    }
}

// Each macro doubles the one before it and each is used once: without a bound on what macros
// may add, every value grows to the value limit and the text takes memory and time by the
// square of its length.
TEST(ImportRobustness, MacrosBuiltFromMacrosAddAFewTimesTheText) {
    std::string text = "@string{m0 = {12345678}}\n";
    for (int i = 1; i <= 3000; ++i) {
        const std::string name = "m" + std::to_string(i);
        const std::string before = "m" + std::to_string(i - 1);
        text += "@string{" + name + " = " + before + " # " + before + "}\n";
        text += "@misc{k" + std::to_string(i) + ", note = " + name + "}\n";
    }
    size_t valueBytes = 0;
    int fields = 0;
    // The BibTeX reader is called directly with two callbacks that add up the count and total size
    // of the field values it reports.
    ReadBibTeX(text, {.entry = [](std::string_view) {},
                      .field =
                          [&](std::string_view, std::string_view value) {
                              valueBytes += value.size();
                              ++fields;
                          }});
    // Only the 3000 note fields reach the field callback; the @string definitions do not.
    EXPECT_EQ(fields, 3000);
    // m0 holds 8 bytes and each macro doubles the one before it, so without a bound the note of
    // entry i would hold 8 × 2^i bytes. The check allows 16 times the text plus 2 MiB in total.
    EXPECT_LE(valueBytes, 16 * text.size() + (2 << 20));
}

}  // namespace
}  // namespace tq
