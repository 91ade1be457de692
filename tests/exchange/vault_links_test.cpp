#include <gtest/gtest.h>

#include <string>

#include "exchange/vault_links.h"

namespace tq {
namespace {

struct LinkCase {
    const char* name;
    std::string program;
    std::string vault;
};

TEST(VaultLinksTest, FileLinksBecomeEmbeds) {
    const std::string longRest(12000, 'x');
    // A blank that ends a link is taken into the embed's "]] ", so a link at the very end still
    // gains one; a line break ends it without a blank.
    const LinkCase cases[] = {
        {"no link", "Nur Text\r\nzweite Zeile", "Nur Text\r\nzweite Zeile"},
        {"word link word", "Wort file://doc.pdf Ende", "Wort ![[doc.pdf]] Ende"},
        {"two links", "vor file://a.pdf zwischen file://b.jpg nach",
         "vor ![[a.pdf]] zwischen ![[b.jpg]] nach"},
        {"link at the end", "siehe file://a.pdf", "siehe ![[a.pdf]] "},
        {"link ended by a line break", "file://a.pdf\r\nnächste Zeile",
         "![[a.pdf]]\r\nnächste Zeile"},
        {"blanks after the link stay but one", "file://a.pdf   weiter", "![[a.pdf]]   weiter"},
        {"a long rest is kept whole", "file://a.pdf " + longRest, "![[a.pdf]] " + longRest},
    };
    for (const LinkCase& c : cases) {
        EXPECT_EQ(LinksToVault(c.program), c.vault) << c.name;
    }
}

TEST(VaultLinksTest, EmbedsBecomeFileLinksAndOtherLinksKeepTheirOpeningBrackets) {
    // Each "]]" becomes a blank, while a single "]" is left alone.
    const LinkCase cases[] = {
        {"word embed word", "Wort file://doc.pdf  Ende", "Wort ![[doc.pdf]] Ende"},
        {"two embeds", "file://a.pdf  und file://b.jpg ", "![[a.pdf]] und ![[b.jpg]]"},
        {"link without !", "[[Notiz  dazu", "[[Notiz]] dazu"},
        {"nothing to change", "ä]", "ä]"},
    };
    for (const LinkCase& c : cases) {
        EXPECT_EQ(LinksFromVault(c.vault), c.program) << c.name;
    }
}

}  // namespace
}  // namespace tq
