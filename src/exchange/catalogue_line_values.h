#pragma once

#include <string>
#include <string_view>

// Reading the field lines of a catalogue record (MARC 21, UNIMARC, MAB2) as catalogues give
// them out: subfields with or without blanks around their marks, values cut to whole characters.
namespace tq::catalogue {

// How much of a field line a value keeps unless a caller allows more.
inline constexpr size_t kValueBytes = 100;

// Whether the text holds `mark` anywhere.
bool Holds(std::string_view text, std::string_view mark);

// The line from its n-th byte on (counted from 1), at most `limit` bytes. A start that falls
// inside a character moves on to the next one, so the value is whole characters.
std::string_view FromByte(std::string_view line, size_t n, size_t limit = kValueBytes);

// The text after the first `mark`, at most `limit` bytes; empty when there is no mark.
std::string_view After(std::string_view text, std::string_view mark, size_t limit = kValueBytes);

// The text before the first `mark`; all of it when there is none.
std::string_view CutBefore(std::string_view text, std::string_view mark);

// Cuts off the next subfield. Its mark normally follows a blank; a "$" written without one still
// ends the value.
std::string_view CutBeforeSubfield(std::string_view text);

// The value of subfield `code` whose mark " $x" should be followed by a blank; when the blank is
// missing the value starts right after the mark.
std::string_view SubfieldValue(std::string_view line, char code);

// Whether the line holds subfield `code`, written " $a " or, as many catalogues give it out,
// "$a" with no blanks around it.
bool HoldsSubfield(std::string_view line, char code);

// The value of subfield `code` up to the next subfield, with or without blanks around the marks;
// empty when the line has no such subfield.
std::string_view Subfield(std::string_view line, char code, size_t limit = kValueBytes);

// A data line whose field text starts with a subfield mark after its indicators belongs to a
// MARC 21 or UNIMARC record ("410 ##$0..."), not to a MAB2 one that numbers its fields alike.
bool IsSubfieldLine(std::string_view line);

// The first ISBN-shaped word of the text: ten characters (the last may be "X") or thirteen
// digits, with hyphens between them as written; empty when there is none, so a price or a
// binding note is never taken.
std::string_view IsbnIn(std::string_view text);

// The pages of a MAB2 line: its last page range ("(2003)1, S. 20-29." gives "20-29"), else all
// its digits.
std::string PagesIn(std::string_view text);

// `DigitsOnly`, but a text without digits gives no number at all.
std::string Digits(std::string_view text);

}  // namespace tq::catalogue
