#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "storage/program_state.h"
#include "support/hostile_reference_table.h"
#include "support/temp_folder.h"

namespace tq::test {

// A data folder with a reference table of 20 rows, for the exporters that write into it.
class ReferenceExportFixture : public ::testing::Test {
  protected:
    ReferenceExportFixture() {
        state_.DataFolder = folder_.Path();
        state_.AllocateTables(20);
    }
    void PutRow(int row, const RecordRow& cells) { state_.ReferenceTable.Row(row) = cells; }
    // The references in rows 1, 2, ...
    void PutRows(const std::vector<std::pair<RecordRow, ExpectedReference>>& references) {
        for (size_t i = 0; i < references.size(); ++i) {
            PutRow(static_cast<int>(i) + 1, references[i].first);
        }
    }

    TempFolder folder_;
    ProgramState state_;
};

}  // namespace tq::test
