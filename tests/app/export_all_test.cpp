/*
 * Tests the export-all flow with recording exporters and fake seams. Each chosen exporter is
 * expected to run in the fixed order bibtex, ris, refer, word, followed by one timed "Datenbank
 * exportiert" message, a 1000 millisecond pause, and a busy cursor switched on and then off. An
 * exporter that throws a FileError ends the run with no success message, but the cursor is still
 * restored. Two further tests write real files in a temporary data folder: one for the program's
 * Word exporter, and one for a BibTeX export before saving that fails while the database is still
 * saved.
 */
#include "app/export_all.h"

#include <gtest/gtest.h>

#include <QDir>
#include <string>
#include <vector>

#include "app/bibtex_before_save.h"
#include "base/program_error.h"
#include "storage/platform_paths.h"
#include "storage/reference_database.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

// Exporters that note which of them ran; `failing` throws as a file that cannot be written.
struct RecordingExporters {
    // Exporter names in the order they were called, compared whole against each case's expected
    // order.
    std::vector<std::string> ran;
    // Set to "bibtex", "ris", "refer" or "word" to make that exporter throw after it has been
    // recorded.
    std::string failing;
    // The path the word exporter returns; its folder "/daten/" is the folder the path-in-message
    // test passes.
    std::string wordPath = "/daten/tq_db.xml";

    // Records before throwing, so a failing exporter still shows up in `ran` and the exporters
    // after it do not.
    void Run(const std::string& name) {
        ran.push_back(name);
        if (name == failing) {
            throw FileError("Die Datei \"" + name + "\" konnte nicht geschrieben werden.");
        }
    }

    // Every lambda captures `this`, so this object must outlive the returned exporters; only the
    // word exporter returns a value, its file path.
    ReferenceExporters Exporters() {
        return {
            .bibTeX = [this] { Run("bibtex"); },
            .ris = [this] { Run("ris"); },
            .refer = [this] { Run("refer"); },
            .word =
                [this] {
                    Run("word");
                    return wordPath;
                },
        };
    }
};

TEST(ExportAllReferences, RunsTheChosenExportersInTheirOrderAndTellsOnce) {
    struct Case {
        ExportChoice chosen;
        std::vector<std::string> ran;
    };
    // Even the last case, with nothing chosen, expects the success message, the pause and the
    // cursor pair.
    const Case cases[] = {
        {{.ris = true}, {"ris"}},
        {{.refer = true}, {"refer"}},
        {{.bibTeX = true}, {"bibtex"}},
        {{.word = true}, {"word"}},
        {{.bibTeX = true, .ris = true, .refer = true, .word = true},
         {"bibtex", "ris", "refer", "word"}},
        {{}, {}},
    };
    // New exporters and seams for each case keep records from one case out of the next.
    for (const Case& c : cases) {
        RecordingExporters exporters;
        test::FakeSeams seams;
        // "/anderswo/" is not the folder of wordPath, so even the word case expects the bare
        // message with no path.
        ExportAllReferences(c.chosen, exporters.Exporters(), "/anderswo/", seams);
        EXPECT_EQ(exporters.ran, c.ran);
        EXPECT_EQ(seams.timedMessages, std::vector<std::string>{"Datenbank exportiert"});
        EXPECT_EQ(seams.pauses, std::vector<int>{1000});
        EXPECT_EQ(seams.busyCursor, (std::vector<bool>{true, false}));
    }
}

TEST(ExportAllReferences, SaysWhereTheWordFileWentWhenWordDoesNotLookThere) {
    RecordingExporters exporters;
    test::FakeSeams seams;
    // With "/daten/", the folder of wordPath, the expected message gets "\n\r" and the full path
    // appended.
    ExportAllReferences({.word = true}, exporters.Exporters(), "/daten/", seams);
    EXPECT_EQ(seams.timedMessages,
              std::vector<std::string>{"Datenbank exportiert\n\r/daten/tq_db.xml"});
}

TEST(ExportAllReferences, AFailedExportTellsNoSuccess) {
    RecordingExporters exporters;
    exporters.failing = "ris";
    test::FakeSeams seams;
    EXPECT_THROW(
        ExportAllReferences({.ris = true, .word = true}, exporters.Exporters(), "/daten/", seams),
        FileError);
    // ris throws before word is reached, so only "ris" was recorded.
    EXPECT_EQ(exporters.ran, std::vector<std::string>{"ris"});
    EXPECT_TRUE(seams.timedMessages.empty());
    EXPECT_EQ(seams.busyCursor, (std::vector<bool>{true, false}));
}

TEST(ProgramExporters, TheWordFileGoesIntoTheDataFolderWhereWordHasNoFolder) {
    // On Windows the Word file goes to Word's own folder, so the data-folder expectation does not
    // hold there.
    if (RunningPlatform() == Platform::kWindows) {
        GTEST_SKIP() << "Word's own folder";
    }
    test::TempFolder folder;
    ProgramState state;
    state.DataFolder = folder.Path();
    state.AllocateTables(5);
    state.ReferenceTable.Cell(1, kRefId) = "1";
    state.ReferenceTable.Cell(1, kRefTitle) = "Nach Word";
    // The Word exporter reads this saved database file, not the in-memory tables.
    WriteFileAtomically(state.ReferenceFilePath(), ReferenceDatabaseBytes(state));

    // The returned path must be tq_db.xml in the data folder, and the file must carry the title as
    // a b:Title element.
    const std::string path = ProgramExporters(state).word();
    EXPECT_EQ(path, folder.File("tq_db.xml"));
    EXPECT_NE(ReadWholeFile(path).find("<b:Title>Nach Word</b:Title>"), std::string::npos);
}

TEST(ExportBibTeXBeforeSave, AFailedBibFileIsToldAndTheDatabaseStillSaved) {
    test::TempFolder folder;
    ProgramState state;
    state.DataFolder = folder.Path();
    state.ComputerId = "1";
    state.AllocateTables(10);
    state.ReferenceTable.Cell(1, kRefId) = "1";
    state.ReferenceTable.Cell(1, kRefTitle) = "Bleibt gespeichert";
    state.ReferencesModified = true;
    // A folder where the file should be: no write can replace it.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder.File("literatur.bib"))));
    const std::string bibPath = folder.File("literatur.bib");
    test::FakeSeams seams;

    // The BibTeX write runs inside the save; its failure must yield one message naming the bib
    // path while the save still returns true.
    EXPECT_TRUE(SaveReferenceDatabase(state, seams, [&] {
        ExportBibTeXBeforeSave(seams, [&] { WriteFileAtomically(bibPath, "@book{x,\r\n}\r\n"); });
    }));

    ASSERT_EQ(seams.messages.size(), 1U);
    EXPECT_NE(seams.messages[0].find(bibPath), std::string::npos) << seams.messages[0];
    EXPECT_NE(ReadWholeFile(state.ReferenceFilePath()).find("Bleibt gespeichert"),
              std::string::npos);
    // A completed save clears the modified flag even though the BibTeX export failed.
    EXPECT_FALSE(state.ReferencesModified);
}

TEST(ExportBibTeXBeforeSave, ASuccessfulExportTellsNothing) {
    test::FakeSeams seams;
    int ran = 0;
    // The export callback runs exactly once, and success adds no message.
    ExportBibTeXBeforeSave(seams, [&ran] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(seams.messages.empty());
}

}  // namespace
}  // namespace tq
