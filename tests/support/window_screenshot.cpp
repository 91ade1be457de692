// Starts the main window on an empty temporary program folder, lets the start-up finish and saves
// a picture of the window, so the layout can be looked at without installing the program.
// Usage: tq_window_screenshot <picture.png> [haupt|styles|einstellungen] [oben|links] [beispiel]
// "beispiel" puts a few notes and references into the tables, so the result list has rows and
// the editor shows the newest note with its markup rendered.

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

namespace {

void AddSampleRecords(tq::ProgramState& state) {
    const char* const notes[][2] = {
        {"Vernunft und Erfahrung",
         "# Einleitung\r\nKant fragt, wie **synthetische Urteile a priori** möglich sind, und "
         "antwortet mit der *transzendentalen Ästhetik*:\r\n- Raum\r\n- Zeit als Form der "
         "Anschauung\r\n1. Sinnlichkeit\r\n2. Verstand\r\nSiehe note://63_Methode, "
         "[=Kant 1781, S. 19] und https://example.org/kritik #pin#"},
        {"Zettelkasten",
         "Jede Notiz trägt einen Gedanken; Verweise verbinden sie zu einem Netz, das "
         "beim Schreiben die Gliederung vorschlägt, wie note://60_Vernunft zeigt. #tag#"},
        {"Über Wiederholung",
         "- erster Punkt\r\n- zweiter Punkt mit etwas längerem Text, der über "
         "die Zeile hinaus läuft und abgeschnitten wird"},
        {"Methode",
         "Hermeneutik als Auslegung von Texten: Vorverständnis, Zirkel, Horizont; "
         "zur Anwendung note://60_Vernunft."},
    };
    int row = 60;
    for (const auto& [title, text] : notes) {
        tq::RecordRow& note = state.NoteTable.Row(row);
        note[tq::kNoteNumber] = std::to_string(row);
        note[tq::kNoteTitle] = title;
        note[tq::kNoteText] = text;
        note[tq::kNoteChanged] = "2026121" + std::to_string(row % 10) + "1000";
        ++row;
    }
    tq::RecordRow& reference = state.ReferenceTable.Row(1);
    reference[tq::kRefId] = "1";
    reference[tq::kRefFirstAuthorLabel] = "Kant";
    reference[tq::kRefYear] = "1781";
    reference[tq::kRefTitle] = "Kritik der reinen Vernunft";
    reference[tq::kRefAnnotation] = "Erste Auflage, Riga: Hartknoch.";
    reference[tq::kRefChanged] = "202612051000";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(
            stderr,
            "usage: %s <picture.png> [haupt|styles|einstellungen] [oben|links] [beispiel]\n",
            argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    const QString page = argc > 2 ? QString::fromUtf8(argv[2]) : QStringLiteral("haupt");
    const std::string iconBar = argc > 3 ? argv[3] : "oben";
    const bool samples = argc > 4 && QLatin1String(argv[4]) == QLatin1String("beispiel");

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
    if (samples) {
        AddSampleRecords(state);
    }
    windows.Fenster.show();
    if (page == QLatin1String("styles")) {
        windows.Fenster.ImageQuelleClick();
    } else if (page == QLatin1String("einstellungen")) {
        windows.Fenster.ImageEinstellungenClick();
    }
    QEventLoop settle;
    QTimer::singleShot(800, &settle, &QEventLoop::quit);
    // Long enough for the start-up to list the items and the refresh to show the first one.
    settle.exec();
    const bool saved = windows.Fenster.grab().save(QString::fromUtf8(argv[1]));
    return saved ? 0 : 1;
}
