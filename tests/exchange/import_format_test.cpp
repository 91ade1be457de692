/*
 * Checks DetectImportFormat and ForEachImportLine. DetectImportFormat picks an import format from
 * the first line that carries one of its markers. ForEachImportLine walks the lines of an import
 * text and hands each one to a visitor, which can stop the walk.
 */
#include "exchange/import_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/import_lines.h"

namespace tq {
namespace {

TEST(DetectImportFormat, TheFirstLineWithAMarkerDecides) {
    struct Case {
        std::string text;
        ImportFormat expected;
    };
    // Lines ending in CR LF or a lone CR count as lines too. A marker word later in a line, such
    // as "PMID- " after "AB  - ", does not count. Near-miss spellings such as "TY - ", "FAU- " and
    // "%Aname" match nothing. Text with no marker, including empty text, gives kNone.
    const std::vector<Case> cases = {
        {"TY  - JOUR\nAU  - Ahn, Mira\n", ImportFormat::kRis},
        {"Notiz\r\n%A Mira Ahn\r\nTY  - BOOK\r\n", ImportFormat::kRefer},
        {"<Quelle>\n", ImportFormat::kOwn},
        {"PMID- 1\nFAU - Ahn, Mira\n", ImportFormat::kPubMed},
        {"@book{ahn,\n  title = {Titel},\n", ImportFormat::kBibTeX},
        {"LDR 01357nam\n001 123\n100 1  $a Ahn, Mira\n", ImportFormat::kCatalogue},
        {"### 1\n", ImportFormat::kCatalogue},
        {"x\r%A Mira Ahn\n", ImportFormat::kRefer},
        // Several markers on one line: the one tested last wins.
        {"TY  - x = {y}\n", ImportFormat::kBibTeX},
        {"TY  - %A  $a\n", ImportFormat::kCatalogue},
        // The lines after the deciding one are not looked at.
        {"FAU - Ahn\n### 1\n", ImportFormat::kPubMed},
        {"\nPMID-22664238\nTI  - Ohne Autoren\n", ImportFormat::kPubMed},
        {"AB  - about PMID- 5\n", ImportFormat::kNone},
        // Entries whose fields have no blanks around "=", as many sources write them.
        {"@article{lecun2015,\n  title={Deep learning},\n", ImportFormat::kBibTeX},
        {"  @Book (k,\n", ImportFormat::kBibTeX},
        {"mail an @ahn {x}\n@{x}\n", ImportFormat::kNone},
        {"TY - JOUR\nFAU- x\n%Aname\n", ImportFormat::kNone},
        {"", ImportFormat::kNone},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DetectImportFormat(c.text), c.expected) << c.text;
    }
}

TEST(ImportLines, AVisitThatAnswersFalseStopsTheWalk) {
    std::vector<std::string> lines;
    // The visitor returns a bool. Returning false for "b" ends the walk there, so "c" and "d" are
    // never visited, and the CR LF after "b" is not part of its line.
    ForEachImportLine("a\nb\r\nc\nd", [&lines](std::string_view line) {
        lines.emplace_back(line);
        return line != "b";
    });
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace tq
