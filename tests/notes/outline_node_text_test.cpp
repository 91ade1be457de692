/*
 * Tests the text that stands for a note or a reference in an outline node. NoteNodeText and
 * ReferenceNodeText put a key marker 108 blanks after the title, and RecogniseNode reads a text
 * back into its kind, key and title.
 */
#include "notes/outline_node_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tq {
namespace {

const std::string kGap(108, ' ');

TEST(OutlineNodeTextTest, TitleAndKeyAre108BlanksApart) {
    EXPECT_EQ(NoteNodeText("Einleitung", "12"), "Einleitung" + kGap + "(#12");
    EXPECT_EQ(ReferenceNodeText("Müller (2001) Buch", "000042"),
              "Müller (2001) Buch" + kGap + "(LI000042");
}

TEST(OutlineNodeTextTest, RecognisesTheKindKeyAndTitle) {
    struct Case {
        std::string text;
        RecognisedNode::Kind kind;
        std::string key;
        std::string title;
    };
    // The key comes from the last marker in the text, while the title is what comes before the
    // first " (#", trimmed. A reference key keeps only six characters, and a marker needs a blank
    // before it.
    const std::vector<Case> cases = {
        {NoteNodeText("Einleitung", "12"), RecognisedNode::kNote, "12", "Einleitung"},
        {"  " + NoteNodeText("Über (#1)", "7") + " ", RecognisedNode::kNote, "7", "Über"},
        {"Titel (#", RecognisedNode::kNote, "", "Titel"},
        {ReferenceNodeText("Müller (2001) Buch", "000042"), RecognisedNode::kReference, "000042",
         ""},
        {"Lang (LI12345678", RecognisedNode::kReference, "123456", ""},
        {"[=12-Müller (2000)=]", RecognisedNode::kCitationMark, "12", ""},
        // The later test wins.
        {"[=12-Müller (2000)=] (LI000099", RecognisedNode::kReference, "000099", ""},
        {"Beides (LI000042 (#5", RecognisedNode::kNote, "5", "Beides (LI000042"},
        {"Einleitung", RecognisedNode::kDamaged, "", ""},
        {"Titel(#12", RecognisedNode::kDamaged, "", ""},
        {"", RecognisedNode::kDamaged, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RecognisedNode node = RecogniseNode(c.text);
        EXPECT_EQ(node.kind, c.kind);
        EXPECT_EQ(node.key, c.key);
        EXPECT_EQ(node.title, c.title);
    }
}

}  // namespace
}  // namespace tq
