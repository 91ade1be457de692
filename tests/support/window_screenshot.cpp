// Starts the main window on an empty temporary program folder, lets the start-up finish and saves
// a picture of the window, so the layout can be looked at without installing the program.
// Usage: tq_window_screenshot <picture.png> [haupt|styles|einstellungen] [oben|links]

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/gui/program_windows.h"
#include "storage/platform_paths.h"
#include "storage/settings_file.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <picture.png> [haupt|styles|einstellungen] [oben|links]\n",
                     argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    const QString page = argc > 2 ? QString::fromUtf8(argv[2]) : QStringLiteral("haupt");
    const std::string iconBar = argc > 3 ? argv[3] : "oben";

    QTemporaryDir folder;
    tq::ProgramState state;
    tq::StartupPlace place;
    place.programFolder = QDir::toNativeSeparators(folder.path()).toStdString() + "/";
    place.singleInstanceChannel =
        QStringLiteral("tq-screenshot-%1").arg(QCoreApplication::applicationPid());
    place.screenSize = [] { return QGuiApplication::primaryScreen()->geometry().size(); };

    tq::ProgramWindows windows(state, place);

    // The settings the picture should show, as a user would have stored them.
    tq::SettingsStore settings;
    settings.SetSetting("iconleiste", iconBar);
    settings.SetSetting("fensterlinks", "0");
    settings.SetSetting("fensteroben", "0");
    const std::string computerId =
        tq::ComputerIdFromDriveSize(windows.seams.DriveSize(place.programFolder));
    tq::SaveSettings(settings, tq::SettingsFilePath(place.programFolder, computerId));
    windows.Fenster.FormCreate();
    if (windows.seams.EndRequested()) {
        return 1;
    }
    windows.Fenster.show();
    if (page == QLatin1String("styles")) {
        windows.Fenster.ImageQuelleClick();
    } else if (page == QLatin1String("einstellungen")) {
        windows.Fenster.ImageEinstellungenClick();
    }
    QEventLoop settle;
    QTimer::singleShot(800, &settle, &QEventLoop::quit);
    settle.exec();
    const bool saved = windows.Fenster.grab().save(QString::fromUtf8(argv[1]));
    return saved ? 0 : 1;
}
