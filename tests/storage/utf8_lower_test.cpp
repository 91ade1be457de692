#include <gtest/gtest.h>

#include <QString>
#include <random>
#include <string>

#include "storage/substring_search.h"
#include "storage/utf8.h"
#include "storage/words.h"

namespace tq {
namespace {

struct LowerCase {
    std::string text;
    std::string lower;
};

TEST(Utf8Lower, MapsEachCharacterByTheSimpleMapping) {
    const LowerCase cases[] = {
        {"", ""},
        {"LiTeRaTuR 1999!", "literatur 1999!"},
        {"ÄRGER Über ÖL", "ärger über öl"},
        {"STRAẞE und Straße", "straße und straße"},  // capital sharp s, 3 bytes to 2
        {"\u212A", "k"},                             // Kelvin sign, 3 bytes to 1
        {"\u023A!", "\u2C65!"},                      // 2 bytes to 3
        {"ΣΟΦΊΑ Ω", "σοφία ω"},
        {"\U00010400x", "\U00010428x"},  // four-byte character with a lower case
        {"日本語 😀 Ä", "日本語 😀 ä"},
    };
    for (const auto& [text, lower] : cases) {
        EXPECT_EQ(Utf8Lower(text), lower) << text;
    }
}

TEST(Utf8Lower, KeepsBytesThatAreNotValidUtf8ByteForByte) {
    const LowerCase cases[] = {
        {"A\xC3", "a\xC3"},                        // cut after the lead byte
        {"\xC3(Ä", "\xC3(ä"},                      // lead byte without continuation
        {"\x80\xBFÄ", "\x80\xBF\xC3\xA4"},         // stray continuation bytes
        {"\xC0\xAF\xC1\x81", "\xC0\xAF\xC1\x81"},  // overlong two-byte forms
        {"\xE0\x80\xC1", "\xE0\x80\xC1"},          // overlong three-byte form
        {"\xED\xA0\x80Z", "\xED\xA0\x80z"},        // surrogate
        {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},  // above U+10FFFF
        {"\xF0\x9F\x98X", "\xF0\x9F\x98x"},        // four-byte form cut short
        {"\xFF\xFE\xF5", "\xFF\xFE\xF5"},
        {"Ä\xE2\x82", "ä\xE2\x82"},
    };
    // Also inside long runs of ASCII, which are lowered sixteen bytes at a time.
    const std::string run = "Lange ASCII-Strecke, Teil ";
    const std::string lowerRun = "lange ascii-strecke, teil ";
    for (const auto& [text, lower] : cases) {
        EXPECT_EQ(Utf8Lower(text), lower) << text;
        EXPECT_EQ(Utf8Lower(run + text + run + text), lowerRun + lower + lowerRun + lower) << text;
    }
}

TEST(Utf8Lower, AppendsAfterWhatTheStringHolds) {
    std::string out = "Vorher ";
    AppendUtf8Lower(out, "ÄB");
    EXPECT_EQ(out, "Vorher äb");

    // Characters whose lower case is longer make room as they come.
    std::string grown = "X";
    std::string text;
    std::string expected = "X";
    for (int i = 0; i < 40; ++i) {
        text += "\u023AA";
        expected += "\u2C65a";
    }
    AppendUtf8Lower(grown, text);
    EXPECT_EQ(grown, expected);
}

TEST(Utf8Lower, CleanFieldValueLowerCasedInOnePass) {
    const LowerCase cases[] = {
        {"Ein-\nzel¤\fwert\r", "ein  zel wert\r"},
        {"ÄB-C¤D", "äb cd"},
        // A removed currency sign does not join the damaged bytes around it into a character.
        {"\xC3¤\x84-", "\xC3\x84 "},
    };
    for (const auto& [text, lower] : cases) {
        std::string out = "=";
        AppendLowerCleanFieldValue(out, text);
        EXPECT_EQ(out, "=" + lower) << text;
    }
}

// Runs of ASCII and of the letters U+00C0 to U+00FF are lowered sixteen bytes at a time: every
// two-byte character, at every place in such a block and cut by its end, lowers as it does alone,
// where it goes the character-wise way; and a lead byte 0xC3 without its continuation, there too,
// is copied as it is.
TEST(Utf8Lower, TwoByteCharactersInARunLowerAsAlone) {
    const std::string run = "Über Äpfel ÖL-";
    const std::string lowerRun = "über äpfel öl-";
    for (char32_t c = 0x80; c < 0x800; ++c) {
        const std::string bytes = QString::fromUcs4(&c, 1).toStdString();
        const std::string alone = Utf8Lower(bytes);
        for (size_t place = 0; place <= 17; ++place) {
            const std::string text = std::string(place, 'X') + bytes + run + run + bytes;
            ASSERT_EQ(Utf8Lower(text),
                      std::string(place, 'x') + alone + lowerRun + lowerRun + alone)
                << static_cast<unsigned>(c) << " at " << place;
        }
    }
    for (size_t place = 0; place <= 17; ++place) {
        for (const std::string damaged : {"\xC3", "\xC3\xC3\x84", "\xC3Ä", "\x84Ö"}) {
            const std::string text = std::string(place, 'A') + damaged + run + run;
            const std::string lower = Utf8Lower(text);
            EXPECT_EQ(lower.substr(place, damaged.size()), Utf8Lower(damaged)) << place;
            EXPECT_EQ(lower.substr(0, place), std::string(place, 'a'));
        }
    }
}

// Valid UTF-8 made of pieces that matter to lower-casing and cleaning.
std::string RandomValidText(std::mt19937& random) {
    static const char* const kPieces[] = {"A", "z",    " ", "-", "\n", "\f",   "\r", "Ä",
                                          "ö", "ß",    "ẞ", "Σ", "Ω",  "Ⱥ",    "K",  "¤",
                                          "€", "日本", "😀", "𐐀", "Ü-", "Wort", "_",  "É"};
    std::uniform_int_distribution<int> length(0, 60);
    std::uniform_int_distribution<size_t> piece(0, std::size(kPieces) - 1);
    std::string text;
    for (int i = length(random); i > 0; --i) {
        text += kPieces[piece(random)];
    }
    return text;
}

TEST(Utf8Lower, AgreesWithQtOnValidText) {
    std::mt19937 random(1711);
    for (int round = 0; round < 2000; ++round) {
        const std::string text = RandomValidText(random);
        const std::string byQt = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                                     .toLower()
                                     .toStdString();
        ASSERT_EQ(Utf8Lower(text), byQt) << text;
        std::string onePass;
        AppendLowerCleanFieldValue(onePass, text);
        ASSERT_EQ(onePass, Utf8Lower(CleanFieldValue(text))) << text;
    }
}

// The search finds a term's runs of ASCII in the stored text, in either case, before it
// lower-cases a record. That holds for every text but those with the two characters that break it,
// which are the only ones: no other character above ASCII has an ASCII lower case.
TEST(Utf8Lower, RunsOfAsciiInTheLowerCaseStandInTheTextInEitherCase) {
    for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
        if ((c < 0xD800 || c > 0xDFFF) && QChar::toLower(c) < 0x80) {
            EXPECT_EQ(static_cast<unsigned>(c), 0x212AU);
        }
    }
    EXPECT_FALSE(LowersAsciiInPlace("ab¤cd"));
    EXPECT_FALSE(LowersAsciiInPlace("\u212Aant"));

    std::mt19937 random(2911);
    int checked = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string text = RandomValidText(random);
        if (!LowersAsciiInPlace(text)) {
            continue;
        }
        std::string lower;
        AppendLowerCleanFieldValue(lower, text);
        // Every run of ASCII but blanks in the lower case, and every piece of one.
        size_t start = 0;
        while (start < lower.size()) {
            size_t end = start;
            while (end < lower.size() && static_cast<unsigned char>(lower[end]) < 0x80 &&
                   lower[end] != ' ') {
                ++end;
            }
            for (size_t from = start; from < end; ++from) {
                ASSERT_TRUE(ContainsAsciiFolded(text, lower.substr(from, end - from)))
                    << text << " / " << lower.substr(from, end - from);
                ++checked;
            }
            start = end + 1;
        }
    }
    EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace tq
