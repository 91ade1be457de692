#include <QApplication>

#include "app/gui/desktop_seams.h"
#include "app/gui/form_splash.h"
#include "storage/platform_paths.h"
#include "storage/program_error.h"
#include "storage/program_state.h"
#include "storage/session_lock.h"
#include "storage/settings_file.h"

int main(int argc, char** argv) {
    QApplication::setApplicationName(QStringLiteral("Tarvelinquist"));
    QApplication app(argc, argv);

    // The message window exists before anything else, so every later step can report through it.
    tq::TFormSplash FormSplash;
    tq::DesktopSeams seams(FormSplash);

    tq::ProgramState state;
    state.PlatformTag = tq::GetPlatformTag();
    state.ProgramFolder = tq::GetProgramFolder(state.PlatformTag);
    state.DataFolder = state.ProgramFolder;
    state.ComputerId = tq::ComputerIdFromDriveSize(seams.DriveSize(state.DataFolder));
    const std::string settingsPath = tq::SettingsFilePath(state.DataFolder, state.ComputerId);
    const tq::SessionLockPlace lock{state.DataFolder, state.ComputerId};

    try {
        tq::LoadSettingsWithRetry(seams, state.Settings, settingsPath);
        if (!tq::CheckSessionLock(seams, lock)) {
            return 0;
        }
        seams.ShowMessageBubble("Tarvelinquist ist bereit. Datenordner: " + state.DataFolder);
        tq::SaveSettingsWithRetry(seams, state.Settings, settingsPath);
        tq::ReleaseSessionLock(seams, lock, "0");
    } catch (const tq::ProgramError& error) {
        seams.ShowPlainMessage(error.what());
        return 1;
    }
    return 0;
}
