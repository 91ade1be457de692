/*
 * Plants a symbolic link at each file path the program saves into, pointing at a file in another
 * temporary folder, runs that save and checks that the outside file is untouched. Each case pairs
 * a path with its save call and a flag. Files the program makes anew replace the link with a real
 * file and raise no error. Kept files stay a link, are not written, and throw a FileError whose
 * message names the path.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <string>
#include <vector>

#include "app/print_file.h"
#include "base/program_error.h"
#include "exchange/bibtex_export.h"
#include "exchange/vault_export.h"
#include "notes/keywords.h"
#include "notes/outline_file.h"
#include "notes/outline_tree.h"
#include "references/style_file.h"
#include "references/style_preview.h"
#include "storage/notes_database.h"
#include "storage/reference_database.h"
#include "storage/settings_file.h"
#include "storage/settings_store.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

// One file of the data folder and the save that writes it.
struct PlantedLinkCase {
    const char* name;
    // True for files the save makes anew, which may replace the link; false for kept files, whose
    // save must refuse and throw.
    bool created;
    // Gets the fresh state, seams and full link path; only some cases use the path, the others let
    // the save find its file in the data folder.
    std::function<void(ProgramState& state, Seams& seams, const std::string& path)> save;
};

const std::vector<PlantedLinkCase>& PlantedLinkCases() {
    // Built once on the first call and returned by reference afterwards.
    static const std::vector<PlantedLinkCase> cases = {
        {"ideen.xml", false,
         [](ProgramState& state, Seams& seams, const std::string&) {
             SaveNotesDatabase(state, seams);
         }},
        {"literatur.xml", false,
         [](ProgramState& state, Seams& seams, const std::string&) {
             state.ReferencesModified = true;
             SaveReferenceDatabase(state, seams);
         }},
        {"ideen.tree", false,
         [](ProgramState&, Seams& seams, const std::string& path) {
             OutlineSaveGuard guard;
             SaveOutline(seams, path, OutlineTree{}, guard);
         }},
        {"key.dat", false,
         [](ProgramState& state, Seams&, const std::string&) {
             WriteKeywordFile(state.DataFolder, {"Wort"});
         }},
        {"tqstyles/eigen.tqstyle", false,
         [](ProgramState& state, Seams&, const std::string& path) {
             SaveCitationStyle(state.StyleTable, path);
         }},
        {"tq_1.ini", false,
         [](ProgramState&, Seams&, const std::string& path) {
             SaveSettings(SettingsStore{}, path);
         }},
        {"literatur.bib", true,
         [](ProgramState& state, Seams&, const std::string&) { ExportBibTeX(state); }},
        {"output.rtf", true,
         [](ProgramState& state, Seams& seams, const std::string&) {
             WriteAndOpenPrintFile(state.DataFolder, seams, {"{\\rtf1\\ansi ", "\\par }"});
         }},
        {"appendix.rtf", true,
         [](ProgramState& state, Seams& seams, const std::string&) {
             WriteExactPreview(state, seams, kBookTemplate);
         }},
        {"obsidian/Neu.md", true,
         [](ProgramState& state, Seams& seams, const std::string&) {
             // Row 1 gets a number, title and text so the export has one note, named Neu to match
             // the planted path obsidian/Neu.md.
             RecordRow& note = state.NoteTable.Row(1);
             note[kNoteNumber] = "1";
             note[kNoteTitle] = "Neu";
             note[kNoteText] = "Text";
             ExportVault(state, seams);
         }},
    };
    return cases;
}

bool IsLink(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).isSymLink();
}

// A link planted at each file the program writes, pointing at a file outside the data folder:
// no save may change that file. A file made anew takes the link's place; a kept file is not
// written, and the save says why.
TEST(PlantedLink, NoSaveWritesThroughALinkOutOfTheDataFolder) {
    for (const PlantedLinkCase& row : PlantedLinkCases()) {
        SCOPED_TRACE(row.name);
        test::TempFolder data;
        test::TempFolder elsewhere;
        const std::string outside = elsewhere.File("fremd.txt");
        WriteFileAtomically(outside, "fremd\r\n");
        const std::string path = data.File(row.name);
        const QString pathQ = QString::fromStdString(path);
        // Folders such as tqstyles and obsidian must exist before a link can be placed in them.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(pathQ).absolutePath()));
        ASSERT_TRUE(QFile::link(QString::fromStdString(outside), pathQ));

        ProgramState state;
        state.DataFolder = data.Path();
        state.HostPlatform = Platform::kOther;
        // Tables of 10 rows give row 1 to the vault case and room to every other save.
        state.AllocateTables(10);
        test::FakeSeams seams;
        std::string failure;
        try {
            row.save(state, seams, path);
        } catch (const FileError& error) {
            failure = error.what();
        }

        // Checked for every case: whatever the save did, the file behind the link keeps its text.
        EXPECT_EQ(ReadWholeFile(outside), "fremd\r\n");
        if (row.created) {
            EXPECT_EQ(failure, "");
            EXPECT_FALSE(IsLink(path));
            // The path now holds what the save wrote rather than the outside text.
            EXPECT_NE(ReadWholeFile(path), "fremd\r\n");
        } else {
            EXPECT_TRUE(IsLink(path));
            // The message carries the path exactly as passed in, so it is compared word for word.
            EXPECT_EQ(failure, "Die Datei \"" + path +
                                   "\" ist eine Verknüpfung zu einer Datei außerhalb des "
                                   "Datenordners. Sie wurde nicht gespeichert.");
        }
    }
}

}  // namespace
}  // namespace tq
