/*
 * Checks how vault file names are derived: VaultFileStem drops what file systems refuse and falls
 * back to a given stem, NoteFileStem and ReferenceFileStem build stems from record rows, and
 * VaultFileNames::Claim hands out unique .md names.
 */
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <utility>

#include "exchange/vault_file_names.h"
#include "storage/program_state.h"

namespace tq {
namespace {

// Refused characters and control bytes turn into blanks, as the colon and the line break show, and
// dots and blanks are then trimmed from both ends; a name left empty, as "..." is, takes the
// fallback stem.
TEST(VaultFileNamesTest, NamesLoseWhatFileSystemsRefuse) {
    struct Case {
        std::string name;
        std::string stem;
    } const cases[] = {
        {"Was ist: Wissen?", "Was ist  Wissen"},
        {".versteckt", "versteckt"},
        {"..  .Punkte", "Punkte"},
        {"a/b\\c", "a b c"},
        {"<*>|\"x", "x"},
        {"Zeile\r\neins\tzwei\x7f", "Zeile  eins zwei"},
        {"Ende. ", "Ende"},
        {"Größe", "Größe"},
        {"...", "17"},
        {"", "17"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VaultFileStem(c.name, "17"), c.stem) << c.name;
    }
}

// The cap is 200 bytes: "x" takes byte 1 and each "ä" two more, so byte 200 is the first half of
// an "ä" and the stem stops at 199; QString::fromUtf8 would replace any broken sequence, so the
// round trip would not match.
TEST(VaultFileNamesTest, LongNamesAreCutBetweenCharacters) {
    // 301 bytes, so that byte 200 falls inside an "ä".
    std::string title = "x";
    for (int i = 0; i < 150; ++i) {
        title += "ä";
    }
    const std::string stem = VaultFileStem(title, "1");
    EXPECT_EQ(stem.size(), 199U);
    EXPECT_EQ(title.substr(0, stem.size()), stem);
    EXPECT_EQ(QString::fromUtf8(stem).toUtf8().toStdString(), stem);
}

// Rows get kNoteColumns + 1 cells, so every column constant up to kNoteColumns is a valid index.
RecordRow NoteRow(std::string number, std::string title) {
    RecordRow note(kNoteColumns + 1);
    note[kNoteNumber] = std::move(number);
    note[kNoteTitle] = std::move(title);
    return note;
}

RecordRow ReferenceRow(std::string title) {
    RecordRow reference(kReferenceColumns + 1);
    reference[kRefId] = std::string("3");
    reference[kRefFirstAuthorLabel] = std::string("Kestrin");
    reference[kRefYear] = std::string("1970");
    reference[kRefTitle] = std::move(title);
    return reference;
}

// A title that leaves nothing, like "?", gives the note number; reference stems put the author
// label and year before the title's words.
TEST(VaultFileNamesTest, NoteAndReferenceNames) {
    EXPECT_EQ(NoteFileStem(NoteRow("5", "Ideen/Notizen")), "Ideen Notizen");
    EXPECT_EQ(NoteFileStem(NoteRow("5", "?")), "5");

    struct Case {
        std::string title;
        std::string stem;
    } const cases[] = {
        // The last word goes even though the name is short.
        {"first three words", "Kestrin (1970) first three"},
        {"first three words fourth", "Kestrin (1970) first three words"},
        // Cut to 40 bytes first, inside "fifth", and then less what is left of that word.
        {"first/three wordsfourth fifth", "Kestrin (1970) first three wordsfourth"},
        {"Über: \"Fragen\"", "Kestrin (1970) Über"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReferenceFileStem(ReferenceRow(c.title)), c.stem) << c.title;
    }
}

// Names compare without regard to case, so "idee" takes (3); a numbered stem such as "Idee (2)" is
// numbered again, and "Idee" then moves on to (4).
TEST(VaultFileNamesTest, EqualNamesAreNumbered) {
    VaultFileNames names;
    EXPECT_EQ(names.Claim("Idee"), "Idee.md");
    EXPECT_EQ(names.Claim("Idee"), "Idee (2).md");
    EXPECT_EQ(names.Claim("idee"), "idee (3).md");
    EXPECT_EQ(names.Claim("Idee (2)"), "Idee (2) (2).md");
    EXPECT_EQ(names.Claim("Idee"), "Idee (4).md");
    EXPECT_EQ(names.Claim("Andere"), "Andere.md");
}

}  // namespace
}  // namespace tq
