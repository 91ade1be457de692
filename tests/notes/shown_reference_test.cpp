#include "notes/shown_reference.h"

#include <gtest/gtest.h>

#include "notes/list_records.h"

namespace tq {
namespace {

using test::PutNote;
using test::PutReference;

TEST(MakeReferenceCurrent, ShowsTheReferenceWithItsKeysBacklinksAndSessions) {
    ProgramState state;
    state.AllocateTables(4);
    // The expected cite key is built from these fields: label Rawls, year 1971 and id 12 give
    // "\cite{Rawls1971-12}".
    PutReference(state, 2, {.id = "12", .year = "1971", .label = "Rawls"});
    // Note 1's text links to this reference, so it is expected to appear as a backlink in row 1.
    PutNote(state, 1, {"1", "Gerechtigkeit", "", "Siehe ref://12_Rawls"});
    state.ReferenceTable.Cell(2, kRefEditSessions) = "12345";
    state.CurrentRecordUnstamped = true;
    EXPECT_EQ(MakeReferenceCurrent(state, "ref://12_Rawls"), 2);
    EXPECT_EQ(state.ViewMode, ViewKind::kReference);
    EXPECT_FALSE(state.CurrentRecordUnstamped);
    EXPECT_EQ(state.CurrentReferenceRow, 2);
    EXPECT_EQ(state.CurrentItemKey, "12");
    EXPECT_EQ(state.CiteKey, "\\cite{Rawls1971-12}");
    EXPECT_FALSE(state.BacklinkTable[1].link.empty());
    EXPECT_EQ(state.ReferenceTable.Cell(2, kRefEditSessions), "1");
    EXPECT_FALSE(state.ReferencesModified);
}

TEST(MakeReferenceCurrent, AnUnknownIdMakesNoReferenceCurrent) {
    ProgramState state;
    state.AllocateTables(4);
    PutReference(state, 2, {.id = "12", .label = "Rawls"});
    PutNote(state, 1, {"1", "Gerechtigkeit", "", "Siehe ref://12_Rawls"});
    // The bare id finds the same row as the full link, which leaves a current reference for the
    // next call to clear.
    ASSERT_EQ(MakeReferenceCurrent(state, "12"), 2);
    state.CurrentItemTitle = "Rawls";
    // A title set by hand is also emptied, so a failed lookup leaves no trace of the previous
    // reference.
    EXPECT_EQ(MakeReferenceCurrent(state, "99"), 0);
    EXPECT_EQ(state.ViewMode, ViewKind::kReference);
    EXPECT_TRUE(state.CurrentItemKey.empty());
    EXPECT_TRUE(state.CurrentItemTitle.empty());
    EXPECT_TRUE(state.BacklinkTable[1].link.empty());
}

}  // namespace
}  // namespace tq
