#include "notes/link_formats.h"

#include <gtest/gtest.h>

#include <string>

#include "notes/list_records.h"

namespace tq {
namespace {

using test::PutNote;
using test::PutReference;

TEST(LinkFormats, NoteAndFullReferenceLinksWriteBlanksAsUnderscores) {
    ProgramState state;
    state.AllocateTables(3);
    PutNote(state, 2, {"7", "Mein erster Gedanke"});
    PutReference(state, 3,
                 {.id = "12",
                  .year = "2000",
                  .label = "Müller",
                  .title = "Eine sehr lange Geschichte der deutschen Wissenschaftssprache"});
    EXPECT_EQ(NoteLink(state, 2), "note://7_Mein_erster_Gedanke");
    // The full link is never cut, however long.
    EXPECT_EQ(ReferenceLink(state, 3),
              "ref://12_Müller_(2000)_Eine_sehr_lange_Geschichte_der_deutschen_"
              "Wissenschaftssprache");
    EXPECT_EQ(FileLink("sub/Bericht 1.pdf"), "file://sub/Bericht 1.pdf");
}

TEST(LinkFormats, TheShortReferenceLinkCutsBeyondFiftyBytes) {
    struct Case {
        std::string title;
        std::string link;
    };
    // "ref://12 Müller (2000) " takes 24 bytes of the 50.
    const Case cases[] = {
        {"Kurz", "ref://12_Müller_(2000)_Kurz"},
        {"Eine sehr lange Geschichte", "ref://12_Müller_(2000)_Eine_sehr_lange_Geschichte"},
        // 51 bytes: all 53 are there, the last word goes all the same.
        {"Eine sehr lange Geschichten", "ref://12_Müller_(2000)_Eine_sehr_lange"},
        {"Eine sehr lange Geschichte der deutschen Wissenschaftssprache",
         "ref://12_Müller_(2000)_Eine_sehr_lange_Geschichte"},
        {"Eine sehr lange Sprach-Geschichte der Wissenschaft",
         "ref://12_Müller_(2000)_Eine_sehr_lange_Sprach"},
        // Byte 53 is the first half of "ä": the cut falls before it, right after the blank, so
        // the word before the blank is the one dropped.
        {"Eine sehr lange Geschichtes äußerst", "ref://12_Müller_(2000)_Eine_sehr_lange"},
    };
    for (const Case& c : cases) {
        ProgramState state;
        state.AllocateTables(2);
        PutReference(state, 1, {.id = "12", .year = "2000", .label = "Müller", .title = c.title});
        EXPECT_EQ(ShortReferenceLink(state, 1), c.link) << c.title;
    }
}

TEST(LinkFormats, NoteNumberIsTheDigitsOfTheFirstWord) {
    struct Case {
        std::string link;
        std::string number;
    };
    const Case cases[] = {
        {"note://12_Mein_Gedanke", "12"},
        {"note://12", "12"},
        {"note://3_Kapitel_4", "3"},
        {"note://12 Mein Gedanke", "12"},
        {"note://1a2_x", "12"},
        {"note://_Titel", ""},
        {"note://", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NoteNumberInLink(c.link), c.number) << c.link;
    }
}

TEST(LinkFormats, ReferenceIdIsReadFromSevenBytesAfterTheScheme) {
    struct Case {
        std::string link;
        std::string id;
    };
    const Case cases[] = {
        {"ref://12_Müller_(2000)_Titel", "12"},
        {"ref://12", "12"},
        {"ref://1234567_Müller", "1234567"},
        // Only seven bytes are read: an eighth digit is lost.
        {"ref://12345678_Müller", "1234567"},
        {"ref://12#S._5", "12"},
        {"ref://12-Müller", "12"},
        // Cut back to before the first separator, not just the last one.
        {"ref://1-2_3", "1"},
        {"ref://12 Müller", "12"},
        {"siehe ref://5_Titel", "5"},
        {"ref://_12", ""},
        {"ref://", ""},
        {"note://12_Titel", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReferenceIdInLink(c.link), c.id) << c.link;
    }
}

TEST(LinkFormats, NoteNumberByTitleComparesExactlyWithinTheCapacity) {
    ProgramState state;
    state.AllocateTables(4);
    PutNote(state, 1, {"3", "Erste Idee"});
    PutNote(state, 3, {"9", "Doppelt"});
    PutNote(state, 4, {"11", "Doppelt"});
    // The spare row after the capacity is not part of the table.
    PutNote(state, 5, {"20", "Jenseits"});
    struct Case {
        std::string title;
        std::string number;
    };
    const Case cases[] = {
        {"Erste Idee", "3"}, {"Doppelt", "9"},  {"erste idee", ""},
        {" Erste Idee", ""}, {"Erste", ""},     {"Erste Idee ", ""},
        {"Jenseits", ""},    {"Unbekannt", ""}, {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindNoteNumberByTitle(state, c.title), c.number) << c.title;
    }
}

}  // namespace
}  // namespace tq
