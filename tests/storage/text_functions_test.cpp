/*
 * Checks the storage layer's small text helpers against fixed tables: integer parsing with its
 * digit fallback and overflow errors, cutting words, trimming, Pascal-style Copy and Pos, umlaut
 * conversions among plain, transliterated, RTF-escaped and damaged forms, safe UTF-8 prefixes and
 * lower-casing, and platform paths. Most tables are TextCase rows run through ExpectEach, which
 * names the function and the input on each failure.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "base/program_error.h"
#include "storage/pascal_strings.h"
#include "storage/platform_paths.h"
#include "storage/safe_str_to_int.h"
#include "storage/umlauts.h"
#include "storage/utf8.h"
#include "storage/words.h"

namespace tq {
namespace {

struct IntCase {
    std::string text;
    int expected;
};

TEST(SafeStrToInt, ConvertsStrictlyOrFallsBackToTheDigits) {
    // When the whole text is not a plain number, only its digits are read, so "a1b2" gives 12 and
    // "-3a" gives 3 without the sign. A leading $ reads hex, and "$FFFFFFFF" wraps to -1 in 32
    // bits. Input with no digits at all gives 0.
    const IntCase cases[] = {
        {"12", 12},
        {"+12", 12},
        {"   12", 12},
        {"-3", -3},
        {"12a", 12},
        {"a1b2", 12},
        {"abc", 0},
        {"", 0},
        {"12 ", 12},
        {"-3a", 3},
        {"$1F", 31},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"<datensatzzahl>250</datensatzzahl>", 250},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(SafeStrToInt(text), expected) << '"' << text << '"';
    }
}

TEST(SafeStrToInt, DigitsBeyondThirtyTwoBitsRaiseACatchableError) {
    // Digit runs past the 32-bit range throw, whether read strictly or by the fallback:
    // "2147483648" is one above the largest int, and the twelve digits of the stamp overflow too.
    for (const std::string text : {"x2147483648", "2147483648", "Stamp 201712241830"}) {
        EXPECT_THROW(SafeStrToInt(text), ConversionError) << text;
    }
    // The error is caught here as ProgramError, and its message must quote the input.
    try {
        SafeStrToInt("x99999999999");
        FAIL() << "no error";
    } catch (const ProgramError& error) {
        EXPECT_EQ(std::string(error.what()), "\"x99999999999\" ist keine gültige ganze Zahl.");
    }
}

// One function applied to one input, for the tables below.
struct TextCase {
    // Every function under test takes a view and returns a new string; name only labels failures.
    std::string (*function)(std::string_view);
    const char* name;
    std::string input;
    std::string expected;
};

void ExpectEach(std::span<const TextCase> cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(c.function(c.input), c.expected) << c.name << "(\"" << c.input << "\")";
    }
}

TEST(Words, CutAsDocumented) {
    // DropLastWord cuts only at blanks and line breaks, never at a hyphen, and keeps a single word
    // whole. DigitsOnly gives "0" for empty input but an empty string for input without digits.
    const TextCase cases[] = {
        {FirstWord, "FirstWord", "note://12_Titel weitere Worte", "note://12_Titel"},
        {FirstWord, "FirstWord", "  Einzeiler\r\nzweite Zeile", "Einzeiler"},
        {FirstWord, "FirstWord", "", ""},
        {LastWord, "LastWord", "a b\r\nc", "c"},
        {LastWord, "LastWord", "\t ohneblank \r\n", "ohneblank"},
        {LastWord, "LastWord", "", ""},
        {RestAfterFirstWord, "RestAfterFirstWord", "Müller, Hans Peter", "Hans Peter"},
        {RestAfterFirstWord, "RestAfterFirstWord", " Einzelwort ", ""},
        {DropLastWord, "DropLastWord", "Band 1-3", "Band 1"},
        {DropLastWord, "DropLastWord", "Titel: Teil", "Titel:"},
        {DropLastWord, "DropLastWord", "Einzelwort", "Einzelwort"},
        {DropLastWord, "DropLastWord", "Eins-Zwei", "Eins-Zwei"},
        {DropLastWord, "DropLastWord", "erste\r\nzweite", "erste"},
        {DropLastChar, "DropLastChar", "abc", "ab"},
        {DropLastChar, "DropLastChar", "", ""},
        {DigitsOnly, "DigitsOnly", "", "0"},
        {DigitsOnly, "DigitsOnly", "ohne", ""},
        {DigitsOnly, "DigitsOnly", "S. 12-14", "1214"},
        {TabsToSpacesTrim, "TabsToSpacesTrim", "\ta\tb\t", "a b"},
        {CleanFieldValue, "CleanFieldValue", "Ein-\nzel¤\fwert\r", "Ein  zel wert\r"},
    };
    ExpectEach(cases);
}

TEST(Words, LastWordLooksAtMostTenThousandBytesPastEachBlank) {
    const std::string longWord(12000, 'x');
    // The 12000-byte word comes back cut to 10000 bytes. In the next case the second blank lies
    // 9999 bytes past the first, inside that window, so the search moves on and finds z.
    EXPECT_EQ(LastWord("a " + longWord), std::string(10000, 'x'));
    EXPECT_EQ(LastWord("a " + std::string(9998, 'y') + " z"), "z");
}

TEST(Words, TrimRemovesControlBytesButKeepsUtf8) {
    // Bytes up to and including the blank are trimmed from both ends, while the two bytes of ä
    // stay.
    EXPECT_EQ(Trim("\x01\t ä \r\n"), "ä");
    EXPECT_EQ(Trim("\x1f\x20"), "");
}

TEST(PascalStrings, CopyAndPosClampLikePascal) {
    // Positions count from 1: a start of 0 acts as 1, a count past the end is cut, and a start
    // past the end or a negative count gives "". Pos gives 0 when the text is not found or the
    // sought text is empty.
    EXPECT_EQ(Copy("Hallo", 2, 3), "all");
    EXPECT_EQ(Copy("Hallo", 0, 2), "Ha");
    EXPECT_EQ(Copy("Hallo", 4, 100), "lo");
    EXPECT_EQ(Copy("Hallo", 6, 1), "");
    EXPECT_EQ(Copy("Hallo", 2, -1), "");
    EXPECT_EQ(Pos("ll", "Hallo"), 3);
    EXPECT_EQ(Pos("x", "Hallo"), 0);
    EXPECT_EQ(Pos("", "Hallo"), 0);
}

TEST(Umlauts, ConvertBetweenAllForms) {
    // RTF escaping and the damaged form each accept plain, escaped and damaged umlauts alike, so
    // every form of a letter reaches the same output. Braces and é pass through unchanged.
    const TextCase cases[] = {
        {TransliterateUmlauts, "Transliterate", "Größe", "Groesse"},
        {TransliterateUmlauts, "Transliterate", "ÄÖÜäöüß", "AeOeUeaeoeuess"},
        {UmlautsToRtfEscapes, "ToRtf", "Ä", "\\'c4"},
        {UmlautsToRtfEscapes, "ToRtf", "Ã„", "\\'c4"},
        {UmlautsToRtfEscapes, "ToRtf", "äöüßÄÖÜ", "\\'e4\\'f6\\'fc\\'df\\'c4\\'d6\\'dc"},
        {UmlautsToRtfEscapes, "ToRtf", "Ã¤Ã¶Ã¼ÃŸÃ„Ã–Ãœ", "\\'e4\\'f6\\'fc\\'df\\'c4\\'d6\\'dc"},
        {UmlautsToRtfEscapes, "ToRtf", "{Text} é", "{Text} é"},
        {UmlautsToDamagedForm, "ToDamaged", "\\'c4", "Ã„"},
        {UmlautsToDamagedForm, "ToDamaged", "Ä", "Ã„"},
        {UmlautsToDamagedForm, "ToDamaged", "ä\\'f6ßü\\'dcÖ", "Ã¤Ã¶ÃŸÃ¼ÃœÃ–"},
        {RepairDoubleEncodedUmlauts, "Repair", "GrÃ¶ÃŸe Ãœbung Ã„ra Ã–l", "Größe Übung Ära Öl"},
        {RepairDoubleEncodedUmlauts, "Repair", "Ã¤Ã¼", "äü"},
    };
    ExpectEach(cases);
}

TEST(Umlauts, DamagedFormsHaveTheDocumentedBytes) {
    EXPECT_EQ(UmlautsToDamagedForm("ä"), "\xC3\x83\xC2\xA4");
    EXPECT_EQ(UmlautsToDamagedForm("ö"), "\xC3\x83\xC2\xB6");
    EXPECT_EQ(UmlautsToDamagedForm("ß"), "\xC3\x83\xC5\xB8");
    EXPECT_EQ(UmlautsToDamagedForm("ü"), "\xC3\x83\xC2\xBC");
    EXPECT_EQ(UmlautsToDamagedForm("Ä"), "\xC3\x83\xE2\x80\x9E");
    EXPECT_EQ(UmlautsToDamagedForm("Ü"), "\xC3\x83\xC5\x93");
    EXPECT_EQ(UmlautsToDamagedForm("Ö"), "\xC3\x83\xE2\x80\x93");
}

TEST(Umlauts, ProducedTextIsNeverConvertedAgain) {
    // The damaged "ä" ends in the bytes of "¤"; converting the plain umlauts afterwards must not
    // touch what the first pass produced.
    EXPECT_EQ(UmlautsToDamagedForm("\\'e4ä"), "Ã¤Ã¤");
    // Damaging the umlauts and then repairing them gives the original text back.
    EXPECT_EQ(RepairDoubleEncodedUmlauts(UmlautsToDamagedForm("Größe Ärger Übel")),
              "Größe Ärger Übel");
}

TEST(Utf8, SafePrefixNeverSplitsACharacter) {
    // ä takes two bytes, so a two-byte limit stops after a. The three-byte € likewise does not fit
    // after a within three bytes.
    EXPECT_EQ(Utf8SafePrefix("aä", 2), "a");
    EXPECT_EQ(Utf8SafePrefix("aä", 3), "aä");
    EXPECT_EQ(Utf8SafePrefix("a€b", 3), "a");
    EXPECT_EQ(Utf8SafePrefix("abc", 10), "abc");
}

TEST(Utf8, LowerCasesUmlautsAndAscii) {
    EXPECT_EQ(Utf8Lower("LiTeRaTuR"), "literatur");
    EXPECT_EQ(Utf8Lower("ÄRGER Über"), "ärger über");
}

TEST(PlatformPaths, PlatformDelimiterAndFolder) {
    EXPECT_EQ(PathDelimiterFor(Platform::kWindows), "\\");
    EXPECT_EQ(PathDelimiterFor(Platform::kOther), "/");
#ifndef Q_OS_WIN
    // Only non-Windows builds pin the running platform.
    EXPECT_EQ(RunningPlatform(), Platform::kOther);
#endif
    const std::string folder = GetProgramFolder();
    ASSERT_FALSE(folder.empty());
    // The program folder ends with the running platform's delimiter.
    EXPECT_EQ(folder.back(), PathDelimiterFor(RunningPlatform()).front());
    // The computer id is the drive size as decimal text, negative values included.
    EXPECT_EQ(ComputerIdFromDriveSize(250059350016), "250059350016");
    EXPECT_EQ(ComputerIdFromDriveSize(-1), "-1");
}

}  // namespace
}  // namespace tq
