#pragma once

#include <string>
#include <string_view>

namespace tq {

// Cutting words out of record texts. A blank is the space character alone; trimming removes
// bytes up to 32 at both ends. Every cut falls beside an ASCII byte, so UTF-8 stays valid.

// The trimmed text up to its first blank, and of that the part before the first line break.
std::string FirstWord(std::string_view s);
// The text after the last blank of the trimmed text, line breaks counting as blanks.
std::string LastWord(std::string_view s);
// Everything after the first word, trimmed; empty for a single word.
std::string RestAfterFirstWord(std::string_view s);
// The trimmed text without its last part after a blank, "-" or ":" (a colon or hyphen stays).
std::string DropLastWord(std::string_view s);
std::string DropLastChar(std::string_view s);
// Drops words from the end, marking the cut with "...", until the text fits the panel's width
// at `pixelsPerByte`, or only its first word is left: how headings fit their line.
std::string ShortenToWidth(std::string_view text, int panelWidth, int pixelsPerByte);
// The digits of the text in their order; "0" for the empty text.
std::string DigitsOnly(std::string_view s);
std::string TabsToSpacesTrim(std::string_view s);
// Hyphens, line feeds and form feeds become blanks; the currency sign goes.
std::string CleanFieldValue(std::string_view s);
// Appends Utf8Lower(CleanFieldValue(s)), made in one pass. In damaged UTF-8 a removed currency
// sign does not join the bytes around it into a character first.
void AppendLowerCleanFieldValue(std::string& out, std::string_view s);
// Whether every ASCII byte but the blank that AppendLowerCleanFieldValue writes for `s` comes
// from the same byte, or its capital, at the same place of an unbroken run of ASCII in `s`: so
// that a run without blanks is in the lower-cased text only where `s` holds it in either case.
// Only a removed currency sign, which joins the bytes around it, and the Kelvin sign, whose lower
// case is "k", break that.
bool LowersAsciiInPlace(std::string_view s);

}  // namespace tq
