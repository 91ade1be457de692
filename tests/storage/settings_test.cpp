/*
 * Checks how the settings store keeps key and value pairs in numbered slots and how it is written
 * to and read from a "[Files]" ini file with CRLF lines and quoted values. Saving writes the
 * header and then one line per used slot; loading puts the Nth line after the header into slot N
 * and leaves malformed lines as empty slots. The typed getters (bool, int, int in range) read on
 * top of the plain string value, falling back to the caller's default. The retrying save and load
 * use the seams for pauses and status bubbles.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "base/program_error.h"
#include "storage/settings_file.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

// Writes the bytes as a file, loads them into a new store and returns it, so each test can
// describe its input as raw file bytes.
SettingsStore StoreFromFile(const std::string& bytes) {
    test::TempFolder folder;
    const std::string path = folder.File("tq_1.ini");
    WriteFileAtomically(path, bytes);
    SettingsStore store;
    LoadSettings(store, path);
    return store;
}

TEST(SettingsFile, WritesHeaderAndUsedSlotsByteForByte) {
    test::TempFolder folder;
    SettingsStore store;
    store.SetSetting("fontsize", "12");
    store.SetSettingBool("optionmenu", false);
    store.SetSetting("feldinhaltfont", "");
    store.SetSetting("gliederungsdatei", "Übersicht.tree");
    // The path is Path() with nothing inserted before the name, so Path() carries its own trailing
    // separator.
    const std::string path = SettingsFilePath(folder.Path(), "250059350016");
    EXPECT_EQ(path, folder.Path() + "tq_250059350016.ini");

    SaveSettings(store, path);

    // Values keep their quotes, false is written as "false", an empty value still gets its pair of
    // quotes and UTF-8 text is written unchanged.
    EXPECT_EQ(ReadWholeFile(path),
              "[Files]\r\nfontsize=\"12\"\r\noptionmenu=\"false\"\r\nfeldinhaltfont=\"\"\r\n"
              "gliederungsdatei=\"Übersicht.tree\"\r\n");
}

// A 300-letter path segment and a negative number survive save and load, and saving the loaded
// store again gives the same bytes.
TEST(SettingsFile, RoundTripKeepsLongValuesWhole) {
    test::TempFolder folder;
    const std::string longPath =
        "/home/anna/Dokumente/" + std::string(300, 'x') + "/Manuskript ä.rtf";
    SettingsStore store;
    store.SetSetting("Manuskriptdatei", longPath);
    store.SetSettingInt("listfontsize", -3);
    SaveSettings(store, folder.File("s.ini"));

    SettingsStore loaded;
    LoadSettings(loaded, folder.File("s.ini"));
    EXPECT_EQ(loaded.GetSetting("Manuskriptdatei", ""), longPath);
    EXPECT_EQ(loaded.GetSettingInt("listfontsize", 10), -3);

    SaveSettings(loaded, folder.File("t.ini"));
    EXPECT_EQ(ReadWholeFile(folder.File("t.ini")), ReadWholeFile(folder.File("s.ini")));
}

TEST(SettingsFile, LinesFillTheSlotOfTheirLineNumber) {
    const SettingsStore store = StoreFromFile(
        "[Files]\r\n; Kommentar\r\nfontsize=\"14\"\nkaputt=ohne\r\nfensterlinks=\"7\"\r\n");
    EXPECT_TRUE(store.SlotAt(1).key.empty());
    EXPECT_EQ(store.SlotAt(2).key, "fontsize");
    EXPECT_EQ(store.SlotAt(2).value, "14") << "LF alone ends a line too";
    EXPECT_TRUE(store.SlotAt(3).key.empty());
    EXPECT_EQ(store.SlotAt(4).key, "fensterlinks");
    EXPECT_EQ(store.GetSetting("fensterlinks", "100"), "7");
}

TEST(SettingsFile, ValueRunsFromThePairToTheLastQuote) {
    const SettingsStore store = StoreFromFile(
        "[Files]\r\na=\"mit \"Zitat\" drin\"\r\nb=\"\r\nc=\"offen\r\nd=\"x\" "
        "danach\r\ne=f=\"g\"\r\n");
    EXPECT_EQ(store.SlotAt(1).value, "mit \"Zitat\" drin");
    // The slot keeps the inner quotes; reading through GetSetting drops every quote.
    EXPECT_EQ(store.GetSetting("a", ""), "mit Zitat drin") << "quotes are removed when read";
    EXPECT_EQ(store.GetSetting("b", "vorgabe"), "");
    EXPECT_EQ(store.GetSetting("c", "vorgabe"), "");
    EXPECT_EQ(store.GetSetting("d", ""), "x");
    EXPECT_EQ(store.SlotAt(5).key, "e=f");
}

TEST(SettingsFile, HeaderLineAndLinesPastTheLastSlotAreIgnored) {
    // There is no header here, so this first line is taken as the header and fontsize keeps its
    // default.
    std::string bytes = "fontsize=\"9\"\r\n";
    for (int slot = 1; slot <= SettingsStore::kSlotCount + 2; ++slot) {
        bytes += 'k' + std::to_string(slot) + "=\"" + std::to_string(slot) + "\"\r\n";
    }
    const SettingsStore store = StoreFromFile(bytes);
    EXPECT_EQ(store.GetSetting("fontsize", "12"), "12");
    // With 500 slots, k1 to k500 are kept and k501 and k502 are dropped; ToLines gives the header
    // plus one line per slot, 501 in all.
    EXPECT_EQ(store.GetSetting("k500", ""), "500");
    EXPECT_EQ(store.GetSetting("k501", "none"), "none");
    EXPECT_EQ(store.ToLines().size(), 501u);
}

TEST(SettingsFile, MissingFileGivesEveryDefaultAndEmptiesTheStore) {
    test::TempFolder folder;
    SettingsStore store;
    store.SetSetting("fontsize", "14");
    // Loading a missing file clears what the store held before, so the earlier 14 is gone.
    LoadSettings(store, folder.File("fehlt.ini"));
    EXPECT_EQ(store.GetSetting("fontsize", "12"), "12");
}

TEST(SettingsStore, AccessorsFollowTheKeyRules) {
    SettingsStore store;
    // A trailing "=" is removed from the key both when setting and when getting.
    store.SetSetting("fontsize=", "13");
    EXPECT_EQ(store.SlotAt(1).key, "fontsize");
    EXPECT_EQ(store.GetSetting("fontsize=", "12"), "13");
    EXPECT_EQ(store.GetSettingInt("fontsize", 12), 13);
    EXPECT_EQ(store.GetSetting("FontSize", "12"), "12") << "keys are case-sensitive";

    store.SetSetting("optionmenu", "True");
    // Only the lower-case spelling reads as true; "True" reads as false.
    EXPECT_FALSE(store.GetSettingBool("optionmenu", true));
    EXPECT_TRUE(store.GetSettingBool("fehlt", true));
    // SetSettingBool returns the value it stored.
    EXPECT_EQ(store.SetSettingBool("optionmenu", true), true);
    EXPECT_TRUE(store.GetSettingBool("optionmenu", false));

    store.SetSetting("aenderungenmax", "3000abc");
    // Only the leading digits count: "3000abc" reads as 3000.
    EXPECT_EQ(store.GetSettingInt("aenderungenmax", 2500), 3000);
    // The default goes through the same quote removal as a stored value.
    EXPECT_EQ(store.GetSetting("fehlt", "\"x\""), "x");

    store.SetSetting("zahl", "99999999999");
    // A number beyond 32 bits throws rather than falling back to the default.
    EXPECT_THROW(store.GetSettingInt("zahl", 1), ConversionError);
}

TEST(SettingsStore, NumberInRangeFallsBackToItsDefault) {
    struct Case {
        const char* stored;  // nullptr: the key is missing
        int expected;
    } cases[] = {
        {nullptr, 340},        {"", 340},
        {"412", 412},          {"150", 150},
        {"10000", 10000},      {"149", 340},
        {"10001", 340},        {"0", 340},
        {"-412", 340},         {"99999999999", 340},
        {"-99999999999", 340}, {"breit", 340},
        {"2147483647", 340},   {"$200", 512},
        {"412px", 412},
    };
    for (const Case& c : cases) {
        SettingsStore store;
        if (c.stored != nullptr) {
            store.SetSetting("notizlistebreite", c.stored);
        }
        EXPECT_EQ(store.GetSettingIntInRange("notizlistebreite", 340, 150, 10000), c.expected)
            << (c.stored != nullptr ? c.stored : "(missing)");
    }
}

TEST(SettingsStore, ChangingAKeyMovesItToTheFirstFreeSlot) {
    SettingsStore store;
    store.SetSetting("a", "1");
    store.SetSetting("b", "2");
    // Changing "a" clears its slot and writes it into the first free one, here slot 1 again, so b
    // stays in slot 2.
    store.SetSetting("a", "3");
    EXPECT_EQ(store.SlotAt(1).key, "a");
    EXPECT_EQ(store.SlotAt(1).value, "3");
    EXPECT_EQ(store.SlotAt(2).key, "b");
}

TEST(SettingsStore, AFullStoreDropsNewKeysButChangesExistingOnes) {
    SettingsStore store;
    for (int slot = 1; slot <= SettingsStore::kSlotCount; ++slot) {
        store.SetSetting('k' + std::to_string(slot), "v");
    }
    // With every slot taken a new key is dropped without error, while an existing key can still
    // change its value.
    store.SetSetting("neu", "x");
    EXPECT_EQ(store.GetSetting("neu", "fehlt"), "fehlt");
    store.SetSetting("k250", "geändert");
    EXPECT_EQ(store.GetSetting("k250", ""), "geändert");
}

TEST(SettingsFile, FailedWritesAreRetriedOnceAfterThePause) {
    test::TempFolder folder;
    test::FakeSeams seams;
    SettingsStore store;
    store.SetSetting("fontsize", "12");
    // A folder where the file should be makes both attempts fail.
    const std::string blocked = folder.File("blockiert");
    // A folder where the file should go makes every write attempt fail.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(blocked + "/tq_1.ini")));

    EXPECT_THROW(SaveSettingsWithRetry(seams, store, blocked + "/tq_1.ini"), FileError);
    // Each recorded pause is 2500 long.
    EXPECT_EQ(seams.pauses, std::vector<int>(6, 2500));
    ASSERT_EQ(seams.statusBubbles.size(), 2u);
    // The slow-system bubble is shown once and then replaced by "..." with false.
    EXPECT_EQ(seams.statusBubbles[0],
              std::make_pair(std::string("Das System ist gerade etwas langsam..."), true));
    EXPECT_EQ(seams.statusBubbles[1], std::make_pair(std::string("..."), false));

    test::FakeSeams calm;
    SaveSettingsWithRetry(calm, store, folder.File("tq_1.ini"));
    LoadSettingsWithRetry(calm, store, folder.File("tq_1.ini"));
    // Saves and loads that succeed at once never pause.
    EXPECT_TRUE(calm.pauses.empty());
}

}  // namespace
}  // namespace tq
