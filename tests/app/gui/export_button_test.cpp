/*
 * Tests the settings page's export button, Button7, with the Word option chosen. The export reads
 * the saved reference database from the data folder, writes the Word file there, and tells its
 * path in a timed message with the busy cursor around it. Without a saved database, one message
 * naming the missing file appears instead, nothing goes to the application's error report, and no
 * Word file is written. The fixture hooks the error report only when the running application is a
 * ProgramApplication and unhooks it on destruction.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "app/gui/fake_settings_page_window.h"
#include "app/gui/program_application.h"
#include "app/gui/settings_page.h"
#include "exchange/reference_exports.h"
#include "storage/reference_database.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/find_named.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

// The settings page on a data folder, with what the application's error report received.
class ExportButtonTest : public testing::Test {
  protected:
    ExportButtonTest() {
        state_.DataFolder = folder_.Path();
        // The cast gives null under another application type; then nothing is hooked and reports_
        // stays empty.
        app_ = dynamic_cast<ProgramApplication*>(QCoreApplication::instance());
        if (app_ != nullptr) {
            app_->SetErrorReport([this](const std::string& text) { reports_.push_back(text); });
        }
    }
    ~ExportButtonTest() override {
        if (app_ != nullptr) {
            // Unhooked so the application never calls into a destroyed fixture.
            app_->SetErrorReport(nullptr);
        }
    }

    void SaveOneReference() {
        state_.AllocateTables(5);
        state_.ReferenceTable.Cell(1, kRefId) = "1";
        state_.ReferenceTable.Cell(1, kRefTitle) = "Fürs Exportieren";
        // The export reads this saved file, not the in-memory table.
        WriteFileAtomically(state_.ReferenceFilePath(), ReferenceDatabaseBytes(state_));
    }

    void ExportAsWord() {
        test::FindNamed<QRadioButton>(page_, "OptionWordExport")->setChecked(true);
        QPushButton* button = test::FindNamed<QPushButton>(page_, "Button7");
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    test::TempFolder folder_;
    ProgramState state_;
    test::FakeSeams seams_;
    test::FakeSettingsPageWindow window_;
    // Declared after state_, seams_ and window_, so those are constructed before the page receives
    // them.
    SettingsPage page_{state_, seams_, window_};
    ProgramApplication* app_ = nullptr;
    std::vector<std::string> reports_;
};

TEST_F(ExportButtonTest, ExportsTheChosenFormatAndTellsWhereTheFileWent) {
    SaveOneReference();
    ExportAsWord();
    const std::string path = folder_.File(kWordExportFile);
    EXPECT_NE(ReadWholeFile(path).find("<b:Title>Fürs Exportieren</b:Title>"), std::string::npos);
    // The folder's Word file path follows "\n\r" in the success message.
    EXPECT_EQ(seams_.timedMessages, std::vector<std::string>{"Datenbank exportiert\n\r" + path});
    EXPECT_EQ(seams_.busyCursor, (std::vector<bool>{true, false}));
    EXPECT_TRUE(reports_.empty());
}

TEST_F(ExportButtonTest, AFileErrorIsToldInsteadOfTheSuccess) {
    // No saved database to export from.
    ExportAsWord();
    ASSERT_EQ(seams_.messages.size(), 1U);
    // The message must name literatur.xml, the database file the export could not read.
    EXPECT_NE(seams_.messages[0].find("literatur.xml"), std::string::npos) << seams_.messages[0];
    EXPECT_TRUE(reports_.empty());
    EXPECT_TRUE(seams_.timedMessages.empty());
    EXPECT_EQ(seams_.busyCursor, (std::vector<bool>{true, false}));
    // A failed export leaves no Word file behind.
    EXPECT_FALSE(FileExists(folder_.File(kWordExportFile)));
}

}  // namespace
}  // namespace tq
