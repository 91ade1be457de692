#include "app/gui/program_main.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

#include "app/databases_read_ahead.h"
#include "app/gui/program_application.h"
#include "app/gui/program_windows.h"
#include "app/quiet_messages.h"
#include "base/process_end.h"
#include "base/run_handler.h"
#include "platform/single_instance.h"
#include "platform/termination_signal.h"
#include "storage/platform_paths.h"
#include "storage/replaced_file.h"

namespace tq {

int ProgramMain(int argc, char** argv, const ProgramObserver& observer) {
    InstallQuietMessageHandler();
    // Qt scales forms to the screen's resolution by itself.
    ProgramApplication app(argc, argv);

    // The records stay until the process ends, which gives their memory back in one go: freeing
    // hundreds of thousands of cells one by one after the closing save would only hold up the end.
    // Reachable from here to the last, so the leak checker does not count them.
    static ProgramState& state = *new ProgramState;
    StartupPlace place;
    place.programFolder = GetProgramFolder();
    place.databasesReadAhead =
        std::make_shared<DatabasesReadAhead>(DatabaseFilesIn(place.programFolder));
    place.singleInstanceChannel = CurrentSingleInstanceChannelName(place.programFolder);
    place.screenSize = [] { return QGuiApplication::primaryScreen()->geometry().size(); };
    place.searchTextsAhead = true;
    ProgramWindows windows(state, std::move(place));
    app.SetErrorReport(
        [&windows](const std::string& message) { windows.seams.ShowMessageBubble(message); });
    if (observer) {
        observer(windows.Fenster, state, windows.seams);
    }

    windows.Fenster.FormCreate();
    // An end asked for during the start-up comes before the loop runs: the loop never starts,
    // and nothing is saved. Only the user's own choice to end counts as a normal end.
    if (windows.seams.EndRequested()) {
        return windows.Fenster.StartupFailed() ? 1 : 0;
    }
    windows.Fenster.show();
    // The end of the desktop session on Linux arrives as SIGTERM: saved as when Windows ends its
    // session. Installed only now, because half a start-up must never be saved; until here the
    // signal ends the process as it always did, leaving the user's files as they were.
    TerminationSignal termination;
    QObject::connect(
        &termination, &TerminationSignal::Received, &windows.Fenster,
        Handled(windows.seams, [&windows] { windows.Fenster.ApplicationSessionEnded(); }));
    const int code = app.exec();
    // Every file is written, synced and closed by now and the lock is given back, or nothing was
    // to be written: the process may end without taking its windows apart and freeing its memory
    // piece by piece. Text the program holds on the clipboard reaches the desktop's clipboard
    // keeper only at a normal end.
    if (MayEndWithoutFreeing() && !QGuiApplication::clipboard()->ownsClipboard()) {
        windows.Fenster.CloseInstanceChannel();
        WaitForReplacedFilesLetGo();
        EndWithoutFreeing(code);
    }
    return code;
}

}  // namespace tq
