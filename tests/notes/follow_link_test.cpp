/*
 * Tests how a word becomes a followed link. LinkKindOf classifies a word, and WordAroundCaret cuts
 * the word under the caret out of editor text. IsFollowedWord decides whether a word starts with a
 * link prefix at all. FindLinkTarget resolves a word against the note and reference tables into a
 * LinkTarget that carries a row, key, note title, message or browser address. The table-driven
 * cases fix which rule wins when several match, the letter case each scheme accepts, how many
 * digits of a key are read, the byte cap on file paths, and that free rows are not returned as
 * targets.
 */
#include "notes/follow_link.h"

#include <gtest/gtest.h>

#include <string>

#include "notes/list_records.h"

namespace tq {
namespace {

using test::PutNote;
using test::PutReference;

// Expected LinkTarget::message when a note or reference link names no used record; a citation mark
// or title that finds nothing leaves the message empty instead.
constexpr const char* kMissingNote = "Die Notiz existiert nicht (mehr)";
constexpr const char* kMissingReference = "Die Literaturquelle existiert nicht (mehr)";

// Plain text counts as a title only outside the editor, and text holding the deleted marker is no
// link, unless a scheme at its very start claims it first, as the https, note and deleted-marker
// cases show.
TEST(FollowLink, LaterRulesOverrideEarlierOnes) {
    struct Case {
        std::string text;
        bool editorActive;
        LinkKind kind;
    };
    // Only http is taken in any letter case; file, note and ref must be lower case. A leading
    // blank hides the scheme from LinkKindOf, although FindLinkTarget below accepts surrounding
    // blanks. "httpfoo" is kWeb here, but the address test shows it gets no address.
    const Case cases[] = {
        {"Erste Idee", false, LinkKind::kTitle},
        {"Erste Idee", true, LinkKind::kNone},
        {"", false, LinkKind::kTitle},
        {"<gelöscht ...>", false, LinkKind::kNone},
        {"Alte Notiz <gelöscht ...>", false, LinkKind::kNone},
        {"http://example.org", true, LinkKind::kWeb},
        {"HTTP://example.org", false, LinkKind::kWeb},
        {"httpfoo", true, LinkKind::kWeb},
        {"https://example.org/<gelöscht ...>", false, LinkKind::kWeb},
        {"file://Bericht.pdf", true, LinkKind::kFile},
        {"FILE://Bericht.pdf", true, LinkKind::kNone},
        {"[=12-Müller=]", false, LinkKind::kMark},
        {"note://3_Erste_Idee", true, LinkKind::kNote},
        {"note://3 <gelöscht ...>", false, LinkKind::kNote},
        {"ref://7_Autor", false, LinkKind::kReference},
        {"Ref://7_Autor", true, LinkKind::kNone},
        {" note://3", true, LinkKind::kNone},
    };
    for (const Case& c : cases) {
        // The streamed text and editor flag name the failing input, since a bare enum mismatch
        // would not say which case it was.
        EXPECT_EQ(LinkKindOf(c.text, c.editorActive), c.kind)
            << c.text << (c.editorActive ? " (editor)" : " (elsewhere)");
    }
}

// Two notes and two references, each table with a free row among the used ones.
class FollowLinkTest : public testing::Test {
  protected:
    // Rows 1 and 3 of each table are used and row 2 is left free, so a lookup that matched the
    // free row's empty id would report row 2. Reference 1234567 has exactly seven digits, which is
    // what the eight-digit link case relies on.
    FollowLinkTest() {
        state_.AllocateTables(5);
        PutNote(state_, 1, {"3", "Erste Idee"});
        PutNote(state_, 3, {"12", "Methode"});
        PutReference(state_, 1, {.id = "7", .year = "1999"});
        PutReference(state_, 3, {.id = "1234567", .year = "2001"});
    }

    ProgramState state_;
};

TEST_F(FollowLinkTest, LinksLeadToUsedRecordsOnly) {
    struct Case {
        std::string text;
        bool editorActive;
        LinkKind kind;
        int row;
        std::string key;
        std::string noteTitle;
        std::string message;
    };
    const Case cases[] = {
        {"note://3_Erste_Idee", true, LinkKind::kNote, 1, "3", "Erste Idee", ""},
        // A note renamed since the link was written still opens by its number.
        {"note://3_Alter_Titel", true, LinkKind::kNote, 1, "3", "Erste Idee", ""},
        {" \tnote://12_Methode\t ", true, LinkKind::kNote, 3, "12", "Methode", ""},
        {"note://5_Weg", true, LinkKind::kNote, 0, "", "", kMissingNote},
        {"note://Ohne_Nummer", true, LinkKind::kNote, 0, "", "", kMissingNote},
        {"note://99999999999_Zu_lang", true, LinkKind::kNote, 0, "", "", kMissingNote},
        {"ref://7_Autor_(1999)_Titel", true, LinkKind::kReference, 1, "7", "", ""},
        // Seven digits are read, so this names the reference 1234567.
        {"ref://12345678_Autor", true, LinkKind::kReference, 3, "1234567", "", ""},
        {"ref://8_Autor", true, LinkKind::kReference, 0, "", "", kMissingReference},
        // No id at all: the free row 2 with its empty id must not be taken for it.
        {"ref://_Autor", true, LinkKind::kReference, 0, "", "", kMissingReference},
        {"ref://", true, LinkKind::kReference, 0, "", "", kMissingReference},
        {"[=7-Autor (1999)=]", true, LinkKind::kMark, 1, "7", "", ""},
        {"[=8-Fehlt (2000)=]", true, LinkKind::kMark, 0, "", "", ""},
        {"[=Autor=]", true, LinkKind::kMark, 0, "", "", ""},
        {"Erste Idee", false, LinkKind::kTitle, 1, "3", "Erste Idee", ""},
        {"\tMethode  ", false, LinkKind::kTitle, 3, "12", "Methode", ""},
        {"erste idee", false, LinkKind::kTitle, 0, "", "", ""},
        {"", false, LinkKind::kTitle, 0, "", "", ""},
        {"Erste Idee", true, LinkKind::kNone, 0, "", "", ""},
        {"Erste Idee <gelöscht ...>", false, LinkKind::kNone, 0, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LinkTarget target = FindLinkTarget(state_, c.text, c.editorActive);
        EXPECT_EQ(target.kind, c.kind);
        EXPECT_EQ(target.row, c.row);
        EXPECT_EQ(target.key, c.key);
        EXPECT_EQ(target.noteTitle, c.noteTitle);
        EXPECT_EQ(target.message, c.message);
        // None of these kinds fills address; the next two tests cover the only kinds that do.
        EXPECT_EQ(target.address, "");
    }
}

// An address is given only for http or https in any letter case, followed by "://". It is copied
// with outer blanks removed and its case kept. Other text starting with "http" still has kind
// kWeb, but the address stays empty, so strings like "http:evil" or a bare "http" are not handed
// on.
TEST_F(FollowLinkTest, OnlyWebPagesGiveAnAddressForTheBrowser) {
    struct Case {
        std::string text;
        std::string address;
    };
    const Case cases[] = {
        {"http://example.org/a?b=1", "http://example.org/a?b=1"},
        {"  https://example.org\t", "https://example.org"},
        {"HTTPS://Example.org", "HTTPS://Example.org"},
        {"hTtP://example.org", "hTtP://example.org"},
        {"httpfoo", ""},
        {"http:evil", ""},
        {"http:/example.org", ""},
        {"https:example.org", ""},
        {"http", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LinkTarget target = FindLinkTarget(state_, c.text, true);
        EXPECT_EQ(target.kind, LinkKind::kWeb);
        EXPECT_EQ(target.address, c.address);
        EXPECT_EQ(target.row, 0);
        EXPECT_EQ(target.message, "");
    }
}

TEST_F(FollowLinkTest, AFileLinkNamesAtMost199BytesOfPath) {
    const std::string long199(199, 'a');
    struct Case {
        std::string what;
        std::string text;
        std::string address;
    };
    // The cap is 199 bytes and is not allowed to split a UTF-8 character. With 198 'c' bytes, the
    // two-byte ä would occupy bytes 199 and 200, so it is dropped. With 197 'd' bytes, it occupies
    // bytes 198 and 199 and is kept.
    const Case cases[] = {
        {"a name", "file://Bericht.pdf", "Bericht.pdf"},
        {"a subfolder", "\tfile://Projekt/Bericht 2.pdf ", "Projekt/Bericht 2.pdf"},
        {"nothing after the scheme", "file://", ""},
        {"199 bytes", "file://" + long199, long199},
        {"250 bytes", "file://" + std::string(250, 'b'), std::string(199, 'b')},
        {"a character across the limit", "file://" + std::string(198, 'c') + "äx",
         std::string(198, 'c')},
        {"a character ending at the limit", "file://" + std::string(197, 'd') + "äx",
         std::string(197, 'd') + "ä"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LinkTarget target = FindLinkTarget(state_, c.text, true);
        EXPECT_EQ(target.kind, LinkKind::kFile);
        EXPECT_EQ(target.address, c.address);
        EXPECT_EQ(target.row, 0);
    }
}

TEST(FollowLink, TheWordAroundTheCaretEndsAtBlanksTabsAndLineBreaks) {
    const QStringView text = u"ab cd\tef\r\ngh";
    struct Case {
        int caret;
        QStringView word;
    };
    // Indices: a0 b1 blank2 c3 d4 tab5 e6 f7 CR8 LF9 g10 h11. A caret just after a word (2, 5, 8)
    // still picks that word. Caret 9 sits between CR and LF and gets nothing. Carets outside the
    // text are clamped, so -3 acts as 0 and 99 as 12.
    const Case cases[] = {
        {-3, u"ab"}, {0, u"ab"}, {1, u"ab"}, {2, u"ab"},  {3, u"cd"},  {5, u"cd"},
        {6, u"ef"},  {8, u"ef"}, {9, u""},   {10, u"gh"}, {12, u"gh"}, {99, u"gh"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordAroundCaret(text, c.caret), c.word) << "caret " << c.caret;
    }
    // Only blanks, tabs and line breaks end a word, so the trailing comma stays part of it.
    EXPECT_EQ(WordAroundCaret(u"Siehe [=12-Müller=], dort", 12), u"[=12-Müller=],");
    EXPECT_EQ(WordAroundCaret(u"a  b", 2), u"");
    EXPECT_EQ(WordAroundCaret(u"", 0), u"");
}

TEST(FollowLink, OnlyWordsWithALinkPrefixAreFollowed) {
    struct Case {
        QStringView word;
        bool followed;
    };
    const Case cases[] = {
        {u"http://example.org", true},
        {u"https://example.org", true},
        {u"file://Bericht.pdf", true},
        {u"note://3_Idee", true},
        {u"ref://7_Autor", true},
        {u"[=7-Autor=]", true},
        {u"http:/example.org", false},
        {u"www.example.org", false},
        {u"Note://3", false},
        {u"siehe:note://3", false},
        {u"=[7", false},
        {u"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsFollowedWord(c.word), c.followed) << c.word.toString().toStdString();
    }
}

}  // namespace
}  // namespace tq
