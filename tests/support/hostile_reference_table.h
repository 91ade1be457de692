#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "storage/program_state.h"
#include "storage/record_table.h"
#include "support/mods_records.h"

namespace tq::test {

// A row of the reference table's columns with the given cells set.
inline RecordRow ReferenceRow(const std::vector<std::pair<int, std::string>>& cells) {
    RecordRow row(kReferenceColumns + 1);
    for (const auto& [column, value] : cells) {
        row[static_cast<size_t>(column)] = value;
    }
    return row;
}

// What another program has to give back of a reference.
struct ExpectedReference {
    std::vector<std::string> authors;  // "Family, Given", as bibutils writes them
    std::string title;
    std::string year;
};

// References whose texts other programs tend to trip over: markup characters of the exchange
// formats, letters beyond ASCII and a long author list.
inline std::vector<std::pair<RecordRow, ExpectedReference>> HostileReferences() {
    std::string sixty;
    std::vector<std::string> sixtyBack;
    for (int i = 1; i <= 60; ++i) {
        const std::string family = "Autorin" + std::to_string(i);
        sixty += (i == 1 ? "" : "; ") + family + ", Berta";
        sixtyBack.push_back(family + ", Berta");
    }
    return {
        {ReferenceRow({{kRefId, "1"},
                       {kRefType, "Buch"},
                       {kRefAuthors, "Müller & Söhne, Jürgen; Łukasiewicz, Jan"},
                       {kRefYear, "1999"},
                       {kRefTitle, "Wärme & Kälte {Teil 1} – 100 % geprüft"}}),
         {{"Müller & Söhne, Jürgen", "Łukasiewicz, Jan"},
          "Wärme & Kälte {Teil 1} – 100 % geprüft",
          "1999"}},
        {ReferenceRow({{kRefId, "2"},
                       {kRefType, "Artikel"},
                       {kRefAuthors, "Dvořák, Léa; 山田, 太郎"},
                       {kRefYear, "2021"},
                       {kRefTitle, "Études sur 東京の 文学 {x}"},
                       {kRefJournal, "Zeitschrift für Öl & Gas"}}),
         {{"Dvořák, Léa", "山田, 太郎"}, "Études sur 東京の 文学 {x}", "2021"}},
        {ReferenceRow({{kRefId, "3"},
                       {kRefType, "Sammelband"},
                       {kRefAuthors, sixty},
                       {kRefYear, "2005"},
                       {kRefTitle, "Sechzig Stimmen"}}),
         {sixtyBack, "Sechzig Stimmen", "2005"}},
    };
}

// Each record another program read back holds the authors, title and year of its reference.
inline void ExpectReadBack(const std::vector<ModsRecord>& records,
                           const std::vector<std::pair<RecordRow, ExpectedReference>>& references) {
    ASSERT_EQ(records.size(), references.size());
    for (size_t i = 0; i < references.size(); ++i) {
        const ExpectedReference& expected = references[i].second;
        EXPECT_EQ(records[i].authors, expected.authors) << i;
        EXPECT_EQ(records[i].title, expected.title) << i;
        EXPECT_EQ(records[i].year, expected.year) << i;
    }
}

}  // namespace tq::test
