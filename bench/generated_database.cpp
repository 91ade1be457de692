/*
 * Fills a program state with reproducible made-up references and notes for the benchmarks.
 * GenerateDatabase sizes the tables, then one RecordGenerator, seeded once, fills the reference
 * rows in id order and after them the note rows in number order. Every field draws from the one
 * RandomText stream, so the order of the fills and of the draws inside them fixes all records for
 * a seed: moving or adding one draw changes every record made after it. At the end the counts and
 * largest ids are set to the generated numbers.
 */
#include "generated_database.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "random_text.h"
#include "sample_words.h"
#include "storage/notes_database.h"
#include "storage/stored_record_count.h"

namespace tq::bench {

namespace {

constexpr size_t kShortestNoteText = 125;
constexpr size_t kLongestNoteText = 5000;
// Note text lengths lean towards short ones: the longest times fraction^1.5 averages about 2 KB.
constexpr double kNoteLengthSkew = 1.5;

// "dd.MM.yyyy" of a "yyyyMMddHHmm" stamp.
std::string DateOfStamp(const std::string& stamp) {
    // Takes characters 6–7 as the day, 4–5 as the month and 0–3 as the year; a stamp shorter than
    // 6 characters makes substr throw std::out_of_range.
    return stamp.substr(6, 2) + "." + stamp.substr(4, 2) + "." + stamp.substr(0, 4);
}

class RecordGenerator {
  public:
    explicit RecordGenerator(std::uint32_t seed)
        : random_(seed),
          surnames_(SplitSampleList(kSurnames)),
          givenNames_(SplitSampleList(kGivenNames)),
          types_(SplitSampleList(kReferenceTypes)),
          journals_(SplitSampleList(kJournals)),
          publishers_(SplitSampleList(kPublishers)),
          places_(SplitSampleList(kPlaces)) {}

    void FillReference(RecordRow& reference, int id) {
        // The two stamps give the created and changed fields, so a record is never changed before
        // it was made.
        const auto [created, changed] = OrderedStamps(1995, 2025);
        // One to three authors; this count picks the branch of ShortCitation, and being at least
        // one keeps surnames.front() valid below.
        const int authorCount = random_.Between(1, 3);
        std::vector<std::string_view> surnames;
        for (int i = 0; i < authorCount; ++i) {
            surnames.push_back(random_.Pick(surnames_));
        }
        // The year is drawn on its own and shared by the short citation, the year field and the
        // date, so those three always agree.
        const std::string year = std::to_string(random_.Between(1950, 2025));
        reference[kRefId] = std::to_string(id);
        reference[kRefType] = random_.Pick(types_);
        reference[kRefShortCitation] = ShortCitation(surnames, year);
        reference[kRefAuthors] = People(surnames);
        reference[kRefYear] = year;
        reference[kRefDate] = DayInYear(year);
        reference[kRefTitle] = random_.Words(random_.Between(2, 8));
        reference[kRefSubtitle] = random_.Words(random_.Between(3, 9));
        reference[kRefJournal] = random_.Pick(journals_);
        reference[kRefVolume] = std::to_string(random_.Between(1, 80));
        reference[kRefIssue] = std::to_string(random_.Between(1, 12));
        reference[kRefPages] = PageRange();
        // Editors are always a single person, with a surname drawn apart from the authors'.
        reference[kRefEditors] = People({random_.Pick(surnames_)});
        reference[kRefEditedVolume] = random_.Words(random_.Between(3, 7));
        reference[kRefPublisher] = random_.Pick(publishers_);
        reference[kRefPlace] = random_.Pick(places_);
        reference[kRefEdition] = std::to_string(random_.Between(1, 9));
        reference[kRefIsbn] = Isbn();
        reference[kRefAnnotation] = random_.Lines(random_.Between(1, 10));
        reference[kRefFirstAuthorLabel] = surnames.front();
        reference[kRefCreated] = created;
        reference[kRefChanged] = changed;
        reference[kRefEditSessions] = std::to_string(random_.Between(1, 60));
    }

    void FillNote(RecordRow& note, int number) {
        const auto [created, changed] = OrderedStamps(2005, 2025);
        // Raising the fraction to the power 1.5 leans lengths short: a fraction of 0.5 gives about
        // 0.354, so 125 + 0.354 × 4875 ≈ 1848 bytes.
        const double lengthFraction = std::pow(random_.Fraction(), kNoteLengthSkew);
        const auto textBytes =
            kShortestNoteText +
            static_cast<size_t>(lengthFraction *
                                static_cast<double>(kLongestNoteText - kShortestNoteText));
        note[kNoteNumber] = std::to_string(number);
        // The number keeps every title unique.
        note[kNoteTitle] = random_.Words(random_.Between(2, 6)) + " " + note[kNoteNumber];
        note[kNoteText] = random_.Text(textBytes);
        // The created field holds only the date, while the changed field keeps the whole stamp.
        note[kNoteCreated] = DateOfStamp(created);
        note[kNoteChanged] = changed;
        note[kNoteEditSessions] = std::to_string(random_.Between(1, 40));
    }

  private:
    // Two stamps within the given years, the earlier first.
    std::pair<std::string, std::string> OrderedStamps(int firstYear, int lastYear) {
        std::string first = random_.Stamp(firstYear, lastYear);
        std::string second = random_.Stamp(firstYear, lastYear);
        // Compares as strings, which matches time order only while both stamps share one fixed,
        // zero-padded width.
        if (second < first) {
            std::swap(first, second);
        }
        return {std::move(first), std::move(second)};
    }

    // "dd.MM.yyyy" of a day in the given year.
    std::string DayInYear(const std::string& year) {
        // "dd.MM." takes 6 characters plus the terminator, so 8 bytes suffice; days stop at 28 so
        // that every month has them.
        char dayAndMonth[8];
        std::snprintf(dayAndMonth, sizeof dayAndMonth, "%02d.%02d.", random_.Between(1, 28),
                      random_.Between(1, 12));
        return dayAndMonth + year;
    }

    // "Surname, Given; Surname, Given".
    std::string People(const std::vector<std::string_view>& surnames) {
        std::string people;
        for (const std::string_view surname : surnames) {
            if (!people.empty()) {
                people += "; ";
            }
            people += surname;
            people += ", ";
            people += random_.Pick(givenNames_);
        }
        return people;
    }

    static std::string ShortCitation(const std::vector<std::string_view>& surnames,
                                     const std::string& year) {
        // Two surnames A and B with year Y give "A/B Y"; three give "A et al. Y"; one gives "A Y".
        std::string citation(surnames.front());
        if (surnames.size() == 2) {
            citation += "/";
            citation += surnames[1];
        } else if (surnames.size() > 2) {
            citation += " et al.";
        }
        return citation + " " + year;
    }

    std::string PageRange() {
        const int first = random_.Between(1, 600);
        // The last page lies 5 to 40 after the first, so ranges end no later than page 640.
        return std::to_string(first) + "-" + std::to_string(first + random_.Between(5, 40));
    }

    // A German ISBN-13 with a correct check digit.
    std::string Isbn() {
        // Twelve digits in all: the four fixed ones and eight random ones, before the check digit
        // is added.
        std::string digits = "9783";
        for (int i = 0; i < 8; ++i) {
            digits += static_cast<char>('0' + random_.Between(0, 9));
        }
        int sum = 0;
        for (size_t i = 0; i < digits.size(); ++i) {
            // Digits at even positions weigh 1 and at odd ones 3. A sum of 87 gives the check
            // digit (10 − 7) % 10 = 3; a sum of 90 gives (10 − 0) % 10 = 0, the outer % 10 turning
            // 10 into 0.
            sum += (digits[i] - '0') * (i % 2 == 0 ? 1 : 3);
        }
        digits += static_cast<char>('0' + (10 - sum % 10) % 10);
        // Groups the 13 digits as 3-1-4-4-1.
        return digits.substr(0, 3) + "-" + digits.substr(3, 1) + "-" + digits.substr(4, 4) + "-" +
               digits.substr(8, 4) + "-" + digits.substr(12, 1);
    }

    // The single random stream behind every field, so the records depend only on the seed and the
    // order of the draws.
    RandomText random_;
    std::vector<std::string_view> surnames_;
    std::vector<std::string_view> givenNames_;
    std::vector<std::string_view> types_;
    std::vector<std::string_view> journals_;
    std::vector<std::string_view> publishers_;
    std::vector<std::string_view> places_;
};

}  // namespace

void GenerateDatabase(ProgramState& state, const GeneratedDatabaseSize& size, std::uint32_t seed) {
    // Capacity is computed from both counts, so the reference rows and the offset note rows fit.
    state.AllocateTables(TableCapacityForCounts(size.references, size.notes));
    RecordGenerator generator(seed);
    for (int id = 1; id <= size.references; ++id) {
        generator.FillReference(state.ReferenceTable.Row(id), id);
    }
    for (int number = 1; number <= size.notes; ++number) {
        // Note rows start after those kept free for new notes: note 1 lands in row
        // kRowsKeptFreeForNewNotes + 1.
        generator.FillNote(state.NoteTable.Row(kRowsKeptFreeForNewNotes + number), number);
    }
    // The largest ids equal the counts because ids and numbers run from 1 with no gaps.
    state.ReferenceCount = size.references;
    state.MaxReferenceId = size.references;
    state.NoteCount = size.notes;
    state.MaxNoteNumber = size.notes;
}

}  // namespace tq::bench
