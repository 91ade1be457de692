/*
 * Checks that BibTeXKey joins a row's first-author label, year, a '-' and the id, dropping the
 * characters the cases show a key cannot hold. It also checks that MakeCiteKey wraps that same key
 * in \cite{}.
 */
#include "references/bibtex_key.h"

#include <gtest/gtest.h>

#include <string>

#include "references/reference_view.h"
#include "storage/program_state.h"

namespace tq {
namespace {

// Blanks, quotes, parentheses, braces, #%=\~, the apostrophe, control and invisible characters and
// an incomplete trailing UTF-8 byte are dropped. Non-Latin letters, combining accents and . / + :
// _ stay.
TEST(BibTeXKey, LabelYearAndIdWithOnlyKeyCharacters) {
    const struct {
        std::string label;
        std::string year;
        std::string id;
        std::string key;
    } cases[] = {
        {"van der Berg", "19 99", "31", "vanderBerg1999-31"},
        {"Kestrin et al.", "1999", "12", "Kestrinetal.1999-12"},
        {"Kestrin/Bolt", "o.J.", "3", "Kestrin/Bolto.J.-3"},
        {"O'Neil, {A} (B) \"C\" #%=\\~", "2000", "4", "ONeilABC2000-4"},
        {"Łukasiewicz", "1951", "5", "Łukasiewicz1951-5"},
        {"山田", "2010", "6", "山田2010-6"},
        {"Cafe\xCC\x81", "1", "7",
         "Cafe\xCC\x81"
         "1-7"},  // a combining accent stays
        {"A\u00A0B\u2060C\tD\x7F", "", "8", "ABCD-8"},
        {"a+b:c_d", "", "9", "a+b:c_d-9"},
        {"kaputt\xC3", "", "10", "kaputt-10"},
        {"", "", "", "-"},
    };
    // Three rows are allocated, and each case overwrites row 2.
    ProgramState state;
    state.AllocateTables(3);
    for (const auto& c : cases) {
        RecordTable& references = state.ReferenceTable;
        references.Cell(2, kRefFirstAuthorLabel) = c.label;
        references.Cell(2, kRefYear) = c.year;
        references.Cell(2, kRefId) = c.id;
        EXPECT_EQ(BibTeXKey(references.Row(2)), c.key) << c.label;
        // The citation the reference view copies names the same entry.
        EXPECT_EQ(MakeCiteKey(references, 2), "\\cite{" + c.key + "}") << c.label;
    }
}

}  // namespace
}  // namespace tq
