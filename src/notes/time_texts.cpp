#include "notes/time_texts.h"

#include <cstdlib>
#include <initializer_list>
#include <optional>

#include "storage/change_stamp.h"
#include "storage/pascal_strings.h"
#include "storage/safe_str_to_int.h"
#include "storage/utf8.h"
#include "storage/words.h"

namespace tq {

namespace {

constexpr std::string_view kEmptyStampReading = "200001010101";
// The year of the stamp that stands for a missing time.
constexpr int kMissingTimeYear = 1900;
constexpr std::string_view kMissingYearShown = "2010";
// Rest of an old date text after its day, as far as it is looked at.
constexpr long long kDateRestLimit = 100;

// A stamp cut into its parts as the digits read them.
struct ClockReading {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

// The parts of a stamp, or nothing when they cannot be a clock reading: a phrase computed from
// such parts could count backwards or fall outside every row of the phrase table.
std::optional<ClockReading> ReadStamp(std::string_view stamp) {
    const ClockReading reading{
        SafeStrToInt(Copy(stamp, 1, 4)),  SafeStrToInt(Copy(stamp, 5, 2)),
        SafeStrToInt(Copy(stamp, 7, 2)),  SafeStrToInt(Copy(stamp, 9, 2)),
        SafeStrToInt(Copy(stamp, 11, 2)),
    };
    const bool possible = reading.year >= 0 && reading.month >= 1 && reading.month <= 12 &&
                          reading.day >= 1 && reading.day <= 31 && reading.hour >= 0 &&
                          reading.hour <= 23 && reading.minute >= 0 && reading.minute <= 59;
    if (!possible) {
        return std::nullopt;
    }
    return reading;
}

// How far back a time lies; exactly one counter is set.
struct Elapsed {
    int months = 0;
    int days = 0;
    int hours = 0;
    int minutes = 0;
};

// Every month counts as 31 days, and hours and minutes compare as clock readings.
Elapsed ElapsedBetween(const ClockReading& then, const ClockReading& now) {
    Elapsed elapsed;
    const int years = std::abs(now.year - then.year);
    const int monthSteps = std::abs(now.month - then.month);
    if (years == 1) {
        const int months = std::abs(now.month + 12 - then.month);
        if (months > 1) {
            elapsed.months = months;
        } else {
            elapsed.days = now.day + 31 - then.day;
        }
    } else if (years >= 2) {
        elapsed.months =
            std::abs(now.year - then.year - 1) * 12 + std::abs(now.month + 12 - then.month);
    } else if (monthSteps == 1) {
        elapsed.days = 31 - then.day + now.day;
    } else if (monthSteps >= 2) {
        elapsed.months = monthSteps;
    } else if (then.day != now.day) {
        elapsed.days = std::abs(now.day - then.day);
    } else {
        const int hours = std::abs(now.hour - then.hour);
        if (hours == 2) {
            elapsed.hours = 1;
        } else if (hours >= 3) {
            elapsed.hours = hours;
        } else {
            const int minutes = std::abs(now.minute - then.minute);
            elapsed.minutes = minutes < 2    ? 1
                              : minutes < 10 ? 10
                              : minutes < 20 ? 15
                              : minutes < 40 ? 30
                                             : 60;
        }
    }
    return elapsed;
}

// "heute Abend", "gestern Morgen", ... by the hour of the stamp.
std::string DayWithPart(const char* day, int hour) {
    const std::string text(day);
    if (hour >= 18) {
        return text + " Abend";
    }
    if (hour >= 14) {
        return text + " Nachmittag";
    }
    if (hour >= 12) {
        return text + " Mittag";
    }
    if (hour >= 1) {
        return text + " Morgen";
    }
    return text;
}

std::string MinutesPhrase(int minutes) {
    switch (minutes) {
        case 1:
            return "vor ein paar Augenblicken";
        case 10:
            return "vor ein paar Minuten";
        case 15:
            return "vor einer Viertelstunde";
        case 30:
            return "vor einer halben Stunde";
        default:
            return "in der letzten Stunde";
    }
}

std::string HoursPhrase(int hours, int stampHour) {
    if (hours == 1) {
        return "vor einer Stunde";
    }
    if (hours == 3) {
        return "vor drei Stunden";
    }
    return DayWithPart("heute", stampHour);
}

// Phrases for counts up to a bound each, in rising order.
struct CountPhrase {
    int upTo;
    const char* phrase;
};

std::string PhraseFor(int count, std::initializer_list<CountPhrase> phrases, const char* beyond) {
    for (const CountPhrase& step : phrases) {
        if (count <= step.upTo) {
            return step.phrase;
        }
    }
    return beyond;
}

std::string DaysPhrase(int days, int stampHour) {
    if (days == 1) {
        return DayWithPart("gestern", stampHour);
    }
    return PhraseFor(days,
                     {{2, "vorgestern"},
                      {3, "vor drei Tagen"},
                      {7, "vor einigen Tagen"},
                      {14, "vor einer Woche"},
                      {21, "vor zwei Wochen"},
                      {28, "vor drei Wochen"}},
                     "vor einem Monat");
}

std::string MonthsPhrase(int months) {
    if (months > 23 && months <= 120) {
        return "vor " + std::to_string(months / 12) + " Jahren";
    }
    return PhraseFor(months,
                     {{1, "vor einem Monat"},
                      {2, "vor zwei Monaten"},
                      {3, "vor drei Monaten"},
                      {10, "vor einigen Monaten"},
                      {13, "vor einem Jahr"},
                      {23, "vor gut einem Jahr"}},
                     "vor mehr als 10 Jahren");
}

// The bytes from 1-based `index`, at most `count` of them, without the pieces of characters the
// cut goes through, so that a damaged stamp still shows as valid UTF-8.
std::string WholeCharacters(std::string_view s, size_t index, size_t count) {
    if (index < 1 || index > s.size()) {
        return {};
    }
    std::string_view cut = Utf8SafePrefix(s.substr(index - 1), count);
    while (!cut.empty() && (static_cast<unsigned char>(cut.front()) & 0xC0U) == 0x80U) {
        cut.remove_prefix(1);
    }
    return std::string(cut);
}

struct DateParts {
    std::string day;
    std::string month;
    std::string year;
};

DateParts SplitStampOrDate(std::string_view stampOrDate) {
    std::string s(stampOrDate);
    // Drops the "vor/am" of old creation texts.
    if (s.find("am") != std::string::npos) {
        s = RestAfterFirstWord(s);
    }
    DateParts parts;
    if (s.size() > 11) {
        parts.year = WholeCharacters(s, 1, 4);
        parts.month = WholeCharacters(s, 5, 2);
        parts.day = WholeCharacters(s, 7, 2);
    } else {
        // "dd.mm.yyyy"; a part without its "." is empty. Every cut falls beside a "." or is the
        // year, which is either four ASCII bytes that read as a year or replaced by the caller.
        const long long firstDot = Pos(".", s);
        parts.day = Copy(s, 1, firstDot - 1);
        const std::string rest = Copy(s, firstDot + 1, kDateRestLimit);
        const long long secondDot = Pos(".", rest);
        parts.month = Copy(rest, 1, secondDot - 1);
        parts.year = Copy(rest, secondDot + 1, 4);
    }
    return parts;
}

// Only a missing time or an empty date lacks a year; any other stored year, even an old or
// short one, is what the user wrote.
bool IsMissingYear(std::string_view year) {
    const int value = SafeStrToInt(year);
    return value == 0 || value == kMissingTimeYear;
}

}  // namespace

std::string FormatStampAsDate(std::string_view stampOrDate) {
    DateParts parts = SplitStampOrDate(stampOrDate);
    if (IsMissingYear(parts.year)) {
        parts.year = kMissingYearShown;
    }
    return parts.day + "." + parts.month + "." + parts.year;
}

std::string FormatKnownDate(std::string_view stampOrDate) {
    const DateParts parts = SplitStampOrDate(stampOrDate);
    if (!parts.day.empty() && !parts.month.empty()) {
        return FormatStampAsDate(stampOrDate);
    }
    // Without day or month only a real year says anything; the stand-in year of a missing date
    // would pretend to know one.
    return IsMissingYear(parts.year) ? std::string() : parts.year;
}

std::string RelativeTimeOfDateText(std::string_view text, const QDateTime& now) {
    std::string s = ReplaceAll(LastWord(text), ".", " ");
    // A text without a word is an empty stamp, not the malformed "0000" the steps below make.
    if (s.empty()) {
        return FormatRelativeTime({}, now);
    }
    // Year, month and day of "dd mm yyyy", each the last word of what is left. A stamp holds no
    // blank, so it comes out three times over, and only its first twelve bytes are read.
    std::string reordered = LastWord(s);
    s = DropLastWord(s);
    reordered += LastWord(s);
    s = DropLastWord(s);
    reordered += LastWord(s) + "0000";
    return FormatRelativeTime(reordered, now);
}

std::string FormatRelativeTime(std::string_view stamp, const QDateTime& now) {
    const std::optional<ClockReading> then = ReadStamp(stamp.empty() ? kEmptyStampReading : stamp);
    const std::optional<ClockReading> current = ReadStamp(ChangeStamp(now));
    if (!then || !current) {
        return {};
    }
    const Elapsed elapsed = ElapsedBetween(*then, *current);
    if (elapsed.minutes > 0) {
        return MinutesPhrase(elapsed.minutes);
    }
    if (elapsed.hours > 0) {
        return HoursPhrase(elapsed.hours, then->hour);
    }
    if (elapsed.days > 0) {
        return DaysPhrase(elapsed.days, then->hour);
    }
    return MonthsPhrase(elapsed.months);
}

}  // namespace tq
