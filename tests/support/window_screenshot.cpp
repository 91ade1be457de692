// Starts the main window on an empty temporary program folder, lets the start-up finish and saves
// a picture of the window, so the layout can be looked at without installing the program.
// Usage: tq_window_screenshot <picture.png> [haupt|gliederung|styles|einstellungen[:Tab]]
//                             [oben|links] [beispiel]
// "einstellungen:Datenaustausch" shows the settings page on the tab of that caption.
// "beispiel" puts a few notes and references into the tables and an outline of them into the
// folder, so the result list has rows, the editor shows the newest note with its markup rendered
// and the outline tab has nodes.

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/gui/program_windows.h"
#include "notes/outline_node_text.h"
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

// The outline of the sample notes, in the folder where the start-up looks for it.
void WriteSampleOutline(const QString& folder) {
    const std::string text = tq::NoteNodeText("Methode", "63") + "\r\n\t" +
                             tq::NoteNodeText("Zettelkasten", "61") + "\r\n\t\t" +
                             tq::NoteNodeText("Vernunft und Erfahrung", "60") + "\r\n" +
                             tq::NoteNodeText("Über Wiederholung", "62") + "\r\n";
    QFile file(folder + QStringLiteral("/ideen.tree"));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
}

void ShowSettingsTab(QWidget& window, const QString& caption) {
    QTabWidget* tabs = window.findChild<QTabWidget*>(QStringLiteral("RegisterOptionen"));
    for (int i = 0; tabs != nullptr && i < tabs->count(); ++i) {
        if (tabs->tabText(i) == caption) {
            tabs->setCurrentIndex(i);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(
            stderr,
            "usage: %s <picture.png> [haupt|gliederung|styles|einstellungen[:Tab]] [oben|links] "
            "[beispiel]\n",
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
    if (samples) {
        WriteSampleOutline(folder.path());
    }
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
    } else if (page == QLatin1String("gliederung")) {
        windows.Fenster.IconGliederungKleinClick();
    } else if (page.startsWith(QLatin1String("einstellungen"))) {
        windows.Fenster.ImageEinstellungenClick();
        ShowSettingsTab(windows.Fenster, page.section(QLatin1Char(':'), 1));
    }
    QEventLoop settle;
    QTimer::singleShot(800, &settle, &QEventLoop::quit);
    // Long enough for the start-up to list the items and the refresh to show the first one.
    settle.exec();
    const bool saved = windows.Fenster.grab().save(QString::fromUtf8(argv[1]));
    return saved ? 0 : 1;
}
