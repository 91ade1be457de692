/*
 * OpenInShellOrTell asks the seams to open a path and shows CannotOpenMessage for it only when
 * that fails; the result is whether the open succeeded.
 */
#include "base/shell_open.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_seams.h"

namespace tq {
namespace {

TEST(ShellOpenTest, TheMessageNamesWhatCouldNotBeOpened) {
    EXPECT_EQ(CannotOpenMessage("/daten/files/Kapitel 1.odt"),
              "Das Dokument \"/daten/files/Kapitel 1.odt\" konnte nicht geöffnet werden. Es ist "
              "kein Programm dafür eingerichtet.");
}

TEST(ShellOpenTest, OnlyAFailedOpenIsTold) {
    const struct {
        bool opens;
        std::vector<std::string> messages;
    } cases[] = {
        {true, {}},
        {false, {CannotOpenMessage("/tmp/Bild.png")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opens);
        test::FakeSeams seams;
        seams.openSucceeds = c.opens;
        EXPECT_EQ(OpenInShellOrTell(seams, "/tmp/Bild.png"), c.opens);
        // The open is tried in both cases; only the message differs.
        EXPECT_EQ(seams.opened, std::vector<std::string>{"/tmp/Bild.png"});
        EXPECT_EQ(seams.messages, c.messages);
    }
}

}  // namespace
}  // namespace tq
