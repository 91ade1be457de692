#include <QTest>
#include <atomic>
#include <latch>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/gui/fenster_fixture.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/search.h"
#include "notes/search_text.h"
#include "platform/rich_text_memo.h"

namespace tq {
namespace {

constexpr int kAheadNotes = 40;
constexpr int kHeldNote = 25;

// A window whose search texts are built ahead, on notes put in before the start-up's second
// step; the building threads hold at one row until they are told to stop, or the test lets them.
class SearchTextsAheadWindowTest : public test::FensterFixture {
  protected:
    SearchTextsAheadWindowTest() {
        place_.searchTextsAhead = true;
        place_.beforeStoringSearchText = [this](bool isReference, int row,
                                                const std::atomic<bool>& stop) {
            ++stored_;
            if (!isReference && row == heldRow_) {
                ++holds_;
                while (!stop && !letGo_) {
                    std::this_thread::yield();
                }
            }
        };
    }

    TFenster& StartWithNotes() {
        WriteFileAtomically(folder_.File("i.xml"), test::NotesFileWithNotes(0));
        WriteFileAtomically(folder_.File("l.xml"), test::ReferenceFileWithReferences(0));
        TFenster& f = Start();
        for (int row = 1; row <= kAheadNotes; ++row) {
            AddNote(row, "Notiz " + std::to_string(row), "Alter Text Nummer " + std::to_string(row),
                    "2024010101" + std::to_string(10 + row));
        }
        return f;
    }

    // Until the building threads hold at the row for the n-th time; the event loop runs
    // meanwhile, so that a build it stopped starts again.
    void WaitForHold(int n) {
        while (holds_ < n) {
            QCoreApplication::processEvents();
            std::this_thread::yield();
        }
    }

    // A key in the editor, as the user types it: the window handles it with the build stopped.
    static void PressKey(TFenster& f) { QTest::keyClick(f.EditorPart()->Editor(), Qt::Key_End); }

    // The titles the search lists, in the order of the list.
    std::vector<std::string> Listed(std::string_view query) {
        SearchResultList(state_, query, {});
        std::vector<std::string> titles;
        for (int row = 0; row < kResultListRows; ++row) {
            if (!state_.ResultList.Cell(row, kListKind).empty()) {
                titles.push_back(state_.ResultList.Cell(row, kListTitle));
            }
        }
        return titles;
    }

    std::atomic<int> heldRow_ = kHeldNote;
    std::atomic<int> holds_ = 0;
    std::atomic<bool> letGo_ = false;
    std::atomic<int> stored_ = 0;
};

TEST_F(SearchTextsAheadWindowTest, ATextCommittedWhileTheBuildRanIsFound) {
    TFenster& f = StartWithNotes();
    f.StartupTimer();
    // The build has made the search text of the held note from its old text and not stored it.
    WaitForHold(1);
    PressKey(f);
    ShowListed(f, "Notiz 25");
    f.EditorPart()->Editor()->SetText(QStringLiteral("Neuer Text vom Zebrafink"));
    f.EditorPart()->CommitEditorText();
    ASSERT_EQ(state_.NoteTable.Cell(kHeldNote, kNoteText), "Neuer Text vom Zebrafink");
    letGo_ = true;
    fenster_.reset();

    // Found only in the lower-cased half, which a text built from the old one lacks.
    EXPECT_EQ(Listed("zebrafink"), std::vector<std::string>{"Notiz 25"});
    EXPECT_EQ(Listed("alter text nummer 25"), std::vector<std::string>{});
}

// Stopped by an event, the build starts again once the event is handled and gets to the end.
TEST_F(SearchTextsAheadWindowTest, TheFirstSearchFindsEverySearchTextBuilt) {
    TFenster& f = StartWithNotes();
    f.StartupTimer();
    WaitForHold(1);
    // Set while the build holds: once the key lets it go on, it may reach the row at once.
    heldRow_ = kAheadNotes;  // the last one built
    PressKey(f);
    WaitForHold(2);
    PressKey(f);
    state_.SearchIndexCursor = 1;
    int built = -1;
    IndexNextRows(state_, state_.TableCapacity, &built);
    EXPECT_EQ(built, 0);
    EXPECT_EQ(SearchTextOf(state_, false, kAheadNotes),
              MakeSearchText("Notiz 40 Alter Text Nummer 40 "));
}

TEST_F(SearchTextsAheadWindowTest, AHeldBuildEndsWithTheWindow) {
    StartWithNotes().StartupTimer();
    WaitForHold(1);
    fenster_.reset();
    EXPECT_EQ(Listed("nummer 40"), std::vector<std::string>{"Notiz 40"});
}

}  // namespace
}  // namespace tq
