#include <gtest/gtest.h>
#include <QMessageBox>
#include <QPushButton>
#include <QUuid>
#include <cstdlib>
#include <optional>

#include "app/gui/modal_answerer.h"
#include "app/gui/program_windows.h"
#include "storage/text_file.h"
#include "support/sample_databases.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

// The child of the death test runs this test again from its beginning: it finds the parent's
// folder here instead of making one of its own.
constexpr const char* kFolderVariable = "TQ_TEST_STOPPED_START_FOLDER";

// The real windows and seams start on the folder; the damaged-file box is answered with "OK".
void StartTheRealWindows(const std::string& folder) {
    ProgramState state;
    StartupPlace place;
    place.programFolder = folder;
    place.singleInstanceChannel =
        QStringLiteral("tq-test-") + QUuid::createUuid().toString(QUuid::Id128);
    place.screenSize = [] { return QSize(1920, 1080); };
    ProgramWindows windows(state, place);
    test::ModalAnswerer answerer([](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal); box != nullptr) {
            box->buttons().front()->click();
        }
    });
    windows.Fenster.FormCreate();
}

// The real stop of a damaged start ends the process on the spot: the lock must be back before.
TEST(StartupStopTest, RealStopGivesTheLockBackAndFails) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::optional<test::TempFolder> own;
    std::string folder = qEnvironmentVariable(kFolderVariable).toStdString();
    if (folder.empty()) {
        own.emplace();
        folder = own->Path();
        const std::string notes = test::NotesFileWithNotes(2);
        WriteFileAtomically(folder + "ideen.xml", notes.substr(0, notes.rfind("</karte>")));
        qputenv(kFolderVariable, QByteArray::fromStdString(folder));
    }

    EXPECT_EXIT(StartTheRealWindows(folder), testing::ExitedWithCode(EXIT_FAILURE), "");
    qunsetenv(kFolderVariable);

    EXPECT_EQ(ReadTextLines(folder + "sessionid.lock"), std::vector<std::string>{"0"});
}

}  // namespace
}  // namespace tq
