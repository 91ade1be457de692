/*
 * Tests German date phrases. FormatRelativeTime turns a stamp "yyyymmddhhnn" into a phrase
 * relative to a given now, and RelativeTimeOfDateText does the same for texts such as "vor/am
 * dd.mm.yyyy". FormatStampAsDate and FormatKnownDate show stored dates as day, month and year. One
 * table of stamps feeds both relative tests. Each now is read from a stamp by At.
 */
#include "notes/time_texts.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>
#include <string>

namespace tq {
namespace {

// The local time of a stamp "yyyymmddhhnn".
QDateTime At(const std::string& stamp) {
    // No zone is given, so the text is read as local time. A mistyped now yields an invalid
    // QDateTime, which the EXPECT reports while still returning it.
    const QDateTime time =
        QDateTime::fromString(QString::fromStdString(stamp), QStringLiteral("yyyyMMddHHmm"));
    EXPECT_TRUE(time.isValid()) << stamp;
    return time;
}

struct RelativeCase {
    std::string stamp;
    std::string now;
    std::string expected;
};

// Rows run from near to far. For example, a stamp of 10:45 seen at 10:26 gives minute readings 45
// and 26, which are 19 apart. That gap lies between the 10 of the first "Viertelstunde" row and
// the 20 of "halbe Stunde", so it reads as a quarter hour, whichever reading is larger. A stamp of
// 23:59 seen at 04:00 the same day still reads "heute Abend".
const RelativeCase kRelativeCases[] = {
    // Within the same or the next clock hour only the minute readings count.
    {"202403151000", "202403151001", "vor ein paar Augenblicken"},
    {"202403151000", "202403151100", "vor ein paar Augenblicken"},
    {"202403151000", "202403151002", "vor ein paar Minuten"},
    {"202403151000", "202403151009", "vor ein paar Minuten"},
    {"202403151000", "202403151010", "vor einer Viertelstunde"},
    {"202403151045", "202403151026", "vor einer Viertelstunde"},
    {"202403151000", "202403151020", "vor einer halben Stunde"},
    {"202403151000", "202403151039", "vor einer halben Stunde"},
    {"202403151000", "202403151040", "in der letzten Stunde"},
    {"202403151050", "202403151105", "in der letzten Stunde"},
    // Two clock hours apart count as one hour.
    {"202403151059", "202403151200", "vor einer Stunde"},
    {"202403151000", "202403151300", "vor drei Stunden"},
    {"202403151800", "202403152200", "heute Abend"},
    {"202403152359", "202403150400", "heute Abend"},
    {"202403151400", "202403151800", "heute Nachmittag"},
    {"202403151759", "202403152300", "heute Nachmittag"},
    {"202403151200", "202403151700", "heute Mittag"},
    {"202403151330", "202403151800", "heute Mittag"},
    {"202403150100", "202403150600", "heute Morgen"},
    {"202403150800", "202403151300", "heute Morgen"},
    {"202403150030", "202403150600", "heute"},
    // A date without a time reads as midnight.
    {"20240315", "202403151000", "heute"},
    {"202403141800", "202403150900", "gestern Abend"},
    {"202403141400", "202403150900", "gestern Nachmittag"},
    {"202403141300", "202403150900", "gestern Mittag"},
    {"202403141100", "202403150900", "gestern Morgen"},
    {"202403140000", "202403150900", "gestern"},
    {"202312312300", "202401010800", "gestern Abend"},
    {"202403130900", "202403150900", "vorgestern"},
    {"202403120900", "202403150900", "vor drei Tagen"},
    {"202403110900", "202403150900", "vor einigen Tagen"},
    {"202403010900", "202403080900", "vor einigen Tagen"},
    {"202402281000", "202403031000", "vor einigen Tagen"},
    {"202403010900", "202403090900", "vor einer Woche"},
    {"202403010900", "202403150900", "vor einer Woche"},
    {"202403010900", "202403160900", "vor zwei Wochen"},
    {"202403010900", "202403220900", "vor zwei Wochen"},
    {"202403010900", "202403230900", "vor drei Wochen"},
    {"202403010900", "202403290900", "vor drei Wochen"},
    {"202403010900", "202403300900", "vor einem Monat"},
    {"202402010900", "202403310900", "vor einem Monat"},
    {"202401150900", "202403151000", "vor zwei Monaten"},
    {"202401150900", "202404151000", "vor drei Monaten"},
    {"202401150900", "202405011000", "vor einigen Monaten"},
    {"202401150900", "202411151000", "vor einigen Monaten"},
    {"202401150900", "202412151000", "vor einem Jahr"},
    {"202302150900", "202401151000", "vor einem Jahr"},
    {"202301150900", "202402151000", "vor einem Jahr"},
    {"202212150900", "202401151000", "vor einem Jahr"},
    {"202301150900", "202403151000", "vor gut einem Jahr"},
    {"202301150900", "202412151000", "vor gut einem Jahr"},
    {"202203150900", "202403151000", "vor 2 Jahren"},
    {"201906150900", "202403151000", "vor 4 Jahren"},
    {"201403150900", "202403151000", "vor 10 Jahren"},
    {"201404150900", "202403151000", "vor 9 Jahren"},
    {"201402150900", "202403151000", "vor mehr als 10 Jahren"},
    {"190001010101", "202403151000", "vor mehr als 10 Jahren"},
    // An empty stamp is the first minute of 2000.
    {"", "202403151000", "vor mehr als 10 Jahren"},
    {"", "200901011000", "vor 9 Jahren"},
    // Parts that cannot be a clock reading.
    {"202400151000", "202403151000", ""},
    {"202413151000", "202403151000", ""},
    {"202403001000", "202403151000", ""},
    {"202403321000", "202403151000", ""},
    {"202403152400", "202403151000", ""},
    {"202403151060", "202403151000", ""},
    {"2024-3151000", "202403151000", ""},
    {"-99903151000", "202403151000", ""},
    {"2024", "202403151000", ""},
    {"-", "202403151000", ""},
    {"Notiz", "202403151000", ""},
};

// Each row's now is parsed from its own stamp, and a failure prints both stamp and now.
TEST(TimeTexts, FormatRelativeTimeGivesThePhraseOfTheTable) {
    for (const auto& [stamp, now, expected] : kRelativeCases) {
        EXPECT_EQ(FormatRelativeTime(stamp, At(now)), expected) << stamp << " seen at " << now;
    }
}

// A stamp holds no "." and no blank: read as a date text it gives the phrase of the stamp.
TEST(TimeTexts, RelativeTimeOfAStampIsThatOfTheStamp) {
    // Only 12-character or empty stamps are replayed, so "20240315", "2024", "-" and "Notiz" are
    // skipped. The count check keeps the filter from silently skipping most of the table.
    int compared = 0;
    for (const auto& [stamp, now, expected] : kRelativeCases) {
        if (stamp.size() == 12 || stamp.empty()) {
            EXPECT_EQ(RelativeTimeOfDateText(stamp, At(now)), expected)
                << stamp << " seen at " << now;
            ++compared;
        }
    }
    EXPECT_GT(compared, 50);
}

TEST(TimeTexts, RelativeTimeOfADateTextCountsFromMidnight) {
    // Any "vor/am " or "am " prefix is read past, and the date counts from midnight. So
    // "15.03.2024" seen at 10:00 that day is "heute". A blank text reads like an empty stamp, more
    // than ten years back, while "-" and a 32nd day give no phrase.
    const RelativeCase cases[] = {
        {"15.03.2024", "202403151000", "heute"},
        {"14.03.2024", "202403151000", "gestern"},
        {"vor/am 03.03.2024", "202403151000", "vor einer Woche"},
        {"vor/am 28.02.2024", "202403031000", "vor einigen Tagen"},
        {"am 15.01.2024", "202403151000", "vor zwei Monaten"},
        {"vor/am 01.06.2012", "202403151000", "vor mehr als 10 Jahren"},
        {"  ", "202403151000", "vor mehr als 10 Jahren"},
        {"-", "202403151000", ""},
        {"vor/am 32.03.2024", "202403151000", ""},
    };
    for (const auto& [text, now, expected] : cases) {
        EXPECT_EQ(RelativeTimeOfDateText(text, At(now)), expected) << text << " seen at " << now;
    }
}

TEST(TimeTexts, NoPhraseWithoutAClock) {
    // A default QDateTime is invalid, so there is no now to measure from, and both functions
    // return an empty text.
    EXPECT_EQ(FormatRelativeTime("202403151000", QDateTime()), "");
    EXPECT_EQ(RelativeTimeOfDateText("15.03.2024", QDateTime()), "");
}

TEST(TimeTexts, FormatStampAsDateShowsDayMonthAndYear) {
    // Stamps and dated texts both show as day.month.year. Year 1900 or 0000 shows as 01.01.2010,
    // and empty or "-" gives "..2010". A digit run that is not a full stamp keeps only its first
    // four digits as the year, so "20240315" gives "..2024".
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"202403151050", "15.03.2024"},
        {"190001010101", "01.01.2010"},  // a missing time
        // Any other year, however old, is shown as stored.
        {"199901011200", "01.01.1999"},
        {"199912312359", "31.12.1999"},
        {"000001011200", "01.01.2010"},  // no year at all
        {"", "..2010"},
        {"-", "..2010"},
        {"vor/am 03.04.2015", "03.04.2015"},
        {"am 03.04.1999", "03.04.1999"},
        {"01.01.1900", "01.01.2010"},  // the missing time as an old date text
        {"03.04.2015", "03.04.2015"},
        {"3.4.2015", "3.4.2015"},
        {"03.2015", "03..2015"},  // a part without its "." is empty
        {"2015", "..2015"},
        {"201503", "..2015"},
        {"20240315", "..2024"},
        {"03.04.15", "03.04.15"},
        // A damaged stamp shows no piece of a character.
        {"20231\xC3\xA4"
         "2\xC3\xB6"
         "0101",
         "2.1.2023"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(FormatStampAsDate(text), expected) << '"' << text << '"';
    }
}

TEST(TimeTexts, FormatKnownDateShowsNoDotsForWhatIsMissing) {
    // Unlike FormatStampAsDate, missing parts are left out rather than shown as empty between
    // dots, and "..1900" gives nothing. The full stamp "190001010101", however, still gives
    // 01.01.2010.
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"202403151050", "15.03.2024"},
        {"vor/am 03.04.2015", "03.04.2015"},
        {"190001010101", "01.01.2010"},  // a stamp for a missing time keeps its stand-in
        {"", ""},
        {"-", ""},
        {"vor/am -", ""},
        {"03.2015", "2015"},
        {"2015", "2015"},
        {"20240315", "2024"},
        {"..1999", "1999"},
        {"..1900", ""},
        {"199901011200", "01.01.1999"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(FormatKnownDate(text), expected) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace tq
