#pragma once

#include <QDateTime>
#include <string>
#include <string_view>

namespace tq {

// "dd.mm.yyyy" of a stamp "yyyymmddhhnn" or of a creation text ("vor/am dd.mm.yyyy" or "-").
// A missing year (the missing-time stamp "190001010101", an empty date) shows as 2010; any
// other year shows as stored.
std::string FormatStampAsDate(std::string_view stampOrDate);
// The same for a label that shows only what is known: a date without day or month shows its
// year alone, and a missing date ("", "-", no real year) shows nothing at all.
std::string FormatKnownDate(std::string_view stampOrDate);

// How long ago a stamp, or a text whose last word is a date "dd.mm.yyyy", was, seen from `now`:
// "vor einer Viertelstunde", "gestern Abend", ...
std::string RelativeTimeOfDateText(std::string_view text, const QDateTime& now);
// The same for a stamp; an empty stamp counts as the first minute of 2000. A stamp whose
// parts cannot be a time gives the empty phrase.
std::string FormatRelativeTime(std::string_view stamp, const QDateTime& now);

}  // namespace tq
