/*
 * Feeds random texts built from pieces the text functions treat specially to every
 * string-to-string function and checks that each returns valid UTF-8. SafeStrToInt may throw only
 * ConversionError on these texts. A second test checks that repairing double-encoded umlauts
 * undoes the damage that UmlautsToDamagedForm does, skipping texts that already hold damaged or
 * escaped forms.
 */
#include <gtest/gtest.h>

#include <QString>
#include <random>
#include <string>

#include "base/program_error.h"
#include "storage/safe_str_to_int.h"
#include "storage/umlauts.h"
#include "storage/words.h"

namespace tq {
namespace {

// Qt replaces invalid bytes when decoding, so only valid UTF-8 comes back unchanged from the round
// trip.
bool IsValidUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toUtf8().toStdString() ==
           s;
}

// Random texts made of pieces that matter to the functions: blanks, line breaks, hyphens,
// colons, digits, umlauts in all forms and other multi-byte characters.
std::string RandomText(std::mt19937& random) {
    // Includes the double-encoded form of ä and its RTF escape, so the functions also meet text
    // that is already damaged or escaped.
    static const char* const kPieces[] = {" ",  "\r\n", "\n", "\t", "-", ":",  "7",      "a",
                                          "Z",  "ä",    "Ä",  "ß",  "€", "¤",  "Ã¤",     "\\'e4",
                                          "\f", "\x01", "$",  "+",  "0", "\"", "日本語", "Wort"};
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<size_t> piece(0, std::size(kPieces) - 1);
    std::string text;
    for (int i = length(random); i > 0; --i) {
        text += kPieces[piece(random)];
    }
    return text;
}

TEST(TextFunctionsOnRandomInput, KeepValidUtf8ValidAndNeverFailOtherwise) {
    std::mt19937 random(20261214);
    // All these functions share one signature, so the same loop feeds each of them every random
    // text.
    std::string (*const functions[])(std::string_view) = {FirstWord,
                                                          LastWord,
                                                          RestAfterFirstWord,
                                                          DropLastWord,
                                                          DigitsOnly,
                                                          TabsToSpacesTrim,
                                                          CleanFieldValue,
                                                          TransliterateUmlauts,
                                                          UmlautsToRtfEscapes,
                                                          UmlautsToDamagedForm,
                                                          RepairDoubleEncodedUmlauts};
    for (int round = 0; round < 2000; ++round) {
        const std::string text = RandomText(random);
        for (auto* function : functions) {
            EXPECT_TRUE(IsValidUtf8(function(text))) << '"' << text << '"';
        }
        try {
            // Only the exception is checked; the returned number is not.
            SafeStrToInt(text);
        } catch (const ConversionError&) {
            // Too many digits for 32 bits: the one failure callers are prepared for.
        }
    }
}

TEST(TextFunctionsOnRandomInput, RepairUndoesTheDamage) {
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        const std::string text = RandomText(random);
        if (text.find("Ã") != std::string::npos || text.find("\\'") != std::string::npos) {
            continue;  // already damaged or escaped text has no single original
        }
        // On text without those forms, damaging then repairing gives back the original.
        EXPECT_EQ(RepairDoubleEncodedUmlauts(UmlautsToDamagedForm(text)), text);
    }
}

}  // namespace
}  // namespace tq
