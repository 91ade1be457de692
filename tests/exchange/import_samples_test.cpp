/*
 * Pastes every import sample through ReadPastedReferences and checks the authors, year and title
 * that the title-data form takes from it. SamplePastes gives the expected result for each sample
 * by its path in the sample folder. A second test keeps that table and the folder in step, so a
 * sample without an entry, or an entry without a file, fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "exchange/pasted_references.h"
#include "references/title_form.h"
#include "support/fake_seams.h"
#include "support/import_samples.h"

namespace tq {
namespace {

using test::ImportSampleNames;
using test::ReadImportSample;

// What pasting each sample into the title-data form brings: the record the form takes.
struct SamplePaste {
    std::string name;
    // An empty string differs from nullopt: the form takes a record, but that record has no
    // authors.
    std::optional<std::string> authors;  // nullopt: the sample has no record the form can take
    std::string year;
    // Year and title are compared as exact strings; an empty value means the form field stays
    // empty.
    std::string title;
};

const std::vector<SamplePaste>& SamplePastes() {
    // The table is built once, on the first call, and shared by both tests.
    static const std::vector<SamplePaste> kPastes = {
        {"bibtex/bibtexparser-mendeley-export-first12.bib", "Renes, Joseph M.; Scholz, Volkher B.",
         "2014",
         "Operationally-Motivated Uncertainty Relations for Joint Measurability and the "
         "Error-Disturbance Tradeoff"},
        {"bibtex/bibtexparser-string-macros-concat.bib", "César, Jean", "2013", "An amazing title"},
        {"bibtex/bibtexparser-traps-newline-in-author-tab.bib", "Jean Laidé, Ben Loaeb", "2013",
         "An amazing title"},
        {"bibtex/jabref-empty-key-inproceedings.bib", "Lastname, Firstname; Lastname, Firstname",
         "", "Paper Title"},
        {"bibtex/jabref-examples-latex-escapes-set-macro.bib", "Preißel, René", "2016",
         "Git: dezentrale Versionsverwaltung im Team : Grundlagen und Workflows"},
        {"bibtex/jabref-windows-1252-encoding-header.bib", std::nullopt, "", ""},
        {"marc/yaz-marccol4-cjk-880-linked.lst", "", "",
         "Shikoku Sangakukan Renkei Sentā\u0304 katsudo hokoku."},
        {"medline/jabref-complete-entry-continuation.txt", "Long, Vicky; Marland, Hilary", "2009",
         "From danger and motherhood to health and beauty: health advice for the factory girl in "
         "early twentieth-century Britain."},
        // No "PMID-" line between the first record and the later "DP" and "TI" lines: the last
        // value of a record wins.
        {"medline/jabref-multiple-entries-odd-tags.txt", "Long, Vicky; Marland, Hilary", "2010",
         "LastTitle"},
        {"medline/jabref-no-space-after-pmid-no-eol.txt", "", "", ""},
        {"medline/jabref-two-records-invalid-lines.txt", "", "", "This is a test title"},
        {"refer/jabref-endnote-entries-stress.enw", "testA0; testA1", "", "testT"},
        {"refer/jabref-opac-book-german-edition.enw", "Preißel, René; Stachmann, Bjørn", "2016",
         "Git : dezentrale Versionsverwaltung im Team : Grundlagen und Workflows"},
        {"ris/jabref-book-month-name-date-crlf.ris",
         "Smith, Bob; Doe, Jan; Brown, Judy; Martin, Steve; Clark, Joe", "2015",
         "Testing Book Title"},
        {"ris/jabref-crc-chapter-T2-T3.ris", "Catarina Barata; MEmre Celebi; JorgeS Marques",
         "2015",
         "Toward a Robust Analysis of Dermoscopy Images Acquired under Different        "
         "Conditions"},
        {"ris/jabref-edited-book.ris", "", "1988",
         "Clinicopathologic Principles For Veterinary Medicine"},
        {"ris/jabref-leading-blank-lines-accents.ris",
         "Valle-Delgado,J. J.; Molina-Bolívar,J. A.; Galisteo-González,F.; Gálvez-Ruiz,M. J.; "
         "Feiler,A.; Rutland,M. W.",
         "2005",
         "Hydration forces between silica surfaces: Experimental data and predictions from "
         "different theories"},
        {"ris/jabref-malformed-stress-mixed-eol.ris",
         "Cocke; Harrison, Warren Levenshtein Morris; Rives; Kasami", "2001", "Editorials"},
        {"ris/jabref-pmc-article-multi-py.ris", "Sears, Margaret E", "2013",
         "Chelation: Harnessing and Enhancing Heavy Metal Detoxification—A Review"},
        {"ris/jabref-sciencedirect-omega-empty-tags.ris",
         "Ghosh, Chanchal; Basu, Joysurya; Ramachandran, Divakar; Mohandas, E.", "2016",
         "Phase separation and ω transformation in binary V-Ti and ternary V-Ti-Cr alloys"},
        {"ris/jabref-scopus-article.ris", "Federico, S.; Grillo, A.; Herzog, W.", "2004",
         "A transversely isotropic composite with a statistical distribution of spheroidal "
         "inclusions: A geometrical approach to overall properties"},
    };
    return kPastes;
}

TEST(ImportSamples, EachSamplePastesItsAuthorsYearAndTitle) {
    // ReadPastedReferences is given this state, with tables for 100 references allocated
    // beforehand.
    ProgramState state;
    state.AllocateTables(100);
    test::FakeSeams seams;
    for (const SamplePaste& sample : SamplePastes()) {
        // The refusal text must stay empty for every sample, including the one with no record the
        // form can take.
        std::string refusal;
        const RecordTable records =
            ReadPastedReferences(state, seams, ReadImportSample(sample.name), &refusal);
        EXPECT_EQ(refusal, "") << sample.name;
        // PastedInputs starts from the inputs it is given, here all empty, and returns nullopt
        // when the records hold nothing it can use.
        const std::optional<TitleFormInputs> pasted = PastedInputs(records, TitleFormInputs{});
        if (!sample.authors) {
            EXPECT_FALSE(pasted.has_value()) << sample.name;
            continue;
        }
        // From here on, only samples with an expected author value are checked field by field.
        ASSERT_TRUE(pasted.has_value()) << sample.name;
        EXPECT_EQ((*pasted)[kInputAutor], *sample.authors) << sample.name;
        EXPECT_EQ((*pasted)[kInputJahr], sample.year) << sample.name;
        EXPECT_EQ((*pasted)[kInputTitel], sample.title) << sample.name;
    }
}

TEST(ImportSamples, EverySampleIsInTheTable) {
    std::vector<std::string> listed;
    for (const SamplePaste& sample : SamplePastes()) {
        listed.push_back(sample.name);
    }
    std::sort(listed.begin(), listed.end());
    // ImportSampleNames must return its names sorted the same way, or two equal sets would still
    // compare unequal.
    EXPECT_EQ(listed, ImportSampleNames());
}

}  // namespace
}  // namespace tq
