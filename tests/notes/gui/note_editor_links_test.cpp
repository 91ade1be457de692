#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <string>
#include <vector>

#include "notes/gui/note_editor_fixture.h"
#include "notes/gui/note_editor_panel.h"
#include "platform/rich_text_memo.h"

namespace tq {
namespace {

using NoteEditorLinksTest = test::NoteEditorFixture;

TEST_F(NoteEditorLinksTest, ANoteLinkShowsTheNoteOfItsNumberWhereTwoShareATitle) {
    AddNote(1, "Kant", "Vernunft", "202401010101");
    AddNote(2, "Kant", "Urteilskraft", "202401010101");
    ShowPanel();
    panel_.ShowNote("Kant");
    ASSERT_EQ(Editor()->Text(), "Vernunft");
    // Both notes are titled Kant. The number 2 in the link chooses row 2 and makes it the current
    // item.
    panel_.FollowLink("note://2_Kant");
    EXPECT_EQ(Editor()->Text(), "Urteilskraft");
    EXPECT_EQ(state_.CurrentNoteRow, 2);
    EXPECT_EQ(state_.CurrentItemKey, "2");
}

TEST_F(NoteEditorLinksTest, ALinkToNothingLeavesTheShownNoteWithItsMessage) {
    AddNote(1, "Kant", "Vernunft", "202401010101");
    test::PutReference(state_, 5, {"5", "1971", "202301010101", "", "Rawls", "Theory"});
    // The files folder exists, and a file sits just outside it in the data folder.
    QDir().mkpath(QString::fromStdString(state_.DataFolder + "files"));
    QFile outside(QString::fromStdString(state_.DataFolder + "geheim.txt"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    ShowPanel();
    panel_.ShowNote("Kant");
    Editor()->setFocus();

    const struct {
        const char* link;
        const char* message;  // empty: no message
        const char* opened;   // empty: nothing opened
    } cases[] = {
        {"note://9_Weg", "Die Notiz existiert nicht (mehr)", ""},
        {"note://_ohne_Nummer", "Die Notiz existiert nicht (mehr)", ""},
        {"ref://77_Niemand", "Die Literaturquelle existiert nicht (mehr)", ""},
        {"ref://_leer", "Die Literaturquelle existiert nicht (mehr)", ""},
        {"[=77-Niemand_(2000)=]", "", ""},
        {"file://fehlt.pdf", "Die Datei existiert nicht (mehr)", ""},
        {"file://../geheim.txt", "Die Datei existiert nicht (mehr)", ""},
        {"note://1_Kant <gelöscht ...>", "", ""},
        {"httpx://example.org", "", ""},
        {"https://example.org/a?b=1", "", "https://example.org/a?b=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // The records are cleared for each case, so each check sees only the effects of this link.
        seams_.messages.clear();
        window_.opened.clear();
        window_.stops = window_.restarts = 0;
        panel_.FollowLink(c.link);
        EXPECT_EQ(seams_.messages,
                  *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(window_.opened,
                  *c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{});
        // The refresh waits while the link is followed, and comes once it is.
        EXPECT_EQ(window_.stops, 1);
        EXPECT_EQ(window_.restarts, 1);
        // After every case, the note view, row 1 and its text are still shown.
        EXPECT_EQ(state_.ViewMode, ViewKind::kNote);
        EXPECT_EQ(state_.CurrentNoteRow, 1);
        EXPECT_EQ(state_.CurrentItemKey, "1");
        EXPECT_EQ(Editor()->Text(), "Vernunft");
    }
}

}  // namespace
}  // namespace tq
