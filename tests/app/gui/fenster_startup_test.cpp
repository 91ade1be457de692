/*
 * Tests TFenster's start-up from a prepared program folder. Settings, lock file, notes and
 * reference files are written first, then the window starts through the fixture's Start() or, in
 * the per-setting table, by construction plus FormCreate(). The checks cover the defaults, how
 * each stored setting is clamped or replaced, refusal on a foreign lock or a running instance,
 * failing notes files, the one-shot start-up timer, and search texts built lazily versus all at
 * once. The fake seams collect questions, answers, messages and end requests, so tests can check
 * what the user would have been asked.
 */
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include "app/gui/fenster_fixture.h"
#include "app/gui/icon_bar.h"
#include "app/gui/settings_page.h"
#include "notes/gui/outline_tab.h"
#include "notes/markers.h"
#include "notes/search.h"
#include "notes/search_text.h"
#include "platform/rich_text_memo.h"
#include "platform/single_instance.h"
#include "platform/string_grid.h"
#include "references/gui/style_page.h"

namespace tq {
namespace {

using test::FensterFixture;
using test::IconBarPanel;

// The style page shows the manuscript's name; the window itself has no call for reading it back.
QLabel* ManuscriptLabel(TFenster& f) {
    return f.StylePart()->findChild<QLabel*>(QStringLiteral("LabelOriginaldatei"));
}

// The settings page shows the version and the font sample; the window never reads them back.
QLabel* SettingsLabel(TFenster& f, const char* name) {
    return f.SettingsPart()->findChild<QLabel*>(QString::fromUtf8(name));
}

// The outline tab keeps its tree to itself; the window only sets its font.
QTreeWidget* OutlineTree(TFenster& f) {
    return f.OutlinePart()->findChild<QTreeWidget*>(QStringLiteral("Gliederung"));
}

// Lists every entry except "." and "..". QDir's default name sorting keeps two listings of the
// same folder comparable.
QStringList FilesIn(const std::string& folder) {
    return QDir(QString::fromStdString(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

using FensterStartupTest = FensterFixture;

TEST_F(FensterStartupTest, DefaultsWithoutSettingsFileAndTemplatesCopied) {
    // Only these two files exist; no settings file is written, so every value checked below is a
    // default.
    WriteFileAtomically(folder_.File("i.xml"), test::NotesFileWithNotes(2));
    WriteFileAtomically(folder_.File("l.xml"), test::ReferenceFileWithReferences(0));
    TFenster& f = Start();

    EXPECT_TRUE(seams_.questions.empty());
    EXPECT_EQ(seams_.askedToEnd, 0);
    // The file state_ points at must hold the same bytes as the notes written in i.xml.
    EXPECT_EQ(ReadWholeFile(state_.NotesFilePath()), test::NotesFileWithNotes(2));
    // Notes start at row 51, so the second note is row 52.
    EXPECT_EQ(state_.NoteTable.Cell(52, kNoteTitle), "Notiz 2");
    EXPECT_EQ(state_.TableCapacity, 1002);
    // The lock file must hold exactly this computer's id, one line.
    EXPECT_EQ(ReadTextLines(folder_.File("sessionid.lock")),
              std::vector<std::string>{state_.ComputerId});

    EXPECT_EQ(f.windowTitle().toStdString(), "Tarvelinquist " + folder_.Path());
    EXPECT_FALSE(f.isMaximized());
    EXPECT_EQ(f.pos(), QPoint(100, 50));
    EXPECT_EQ(f.size(), QSize(1200, 700));
    EXPECT_EQ(f.SettingsPart()->IconBarPosition(), IconBarSide::kTop);
    EXPECT_EQ(f.IconBarPart()->height(), 40);
    EXPECT_EQ(IconBarPanel(f, "PanelIconNeu")->pos(), QPoint(48, 4));
    EXPECT_TRUE(f.SettingsPart()->MenuShown());
    EXPECT_FALSE(f.menuBar()->isHidden());
    EXPECT_EQ(f.SettingsPart()->Appendix(), AppendixFormat::kRtf);
    EXPECT_EQ(state_.AutosaveThreshold, 2500);
    EXPECT_EQ(f.SettingsPart()->AutosaveThreshold(), 2500);
    EXPECT_EQ(state_.EditorFontSize, 12);
    EXPECT_EQ(f.EditorPart()->Editor()->font().pointSize(), 12);
    EXPECT_EQ(f.SettingsPart()->EditorFontSize(), 12);
    EXPECT_EQ(f.SettingsPart()->EditorFontName(), "Arial");
    EXPECT_EQ(SettingsLabel(f, "FontBeispiel")->text(), "Arial");
    EXPECT_EQ(f.LeftPanel()->width(), 340);
    EXPECT_EQ(SettingsLabel(f, "AnzeigeVersion")->text(), "Einstellungen   (Version: 2024.08)");
    EXPECT_EQ(ManuscriptLabel(f)->text(), "Manuskript: ");
    EXPECT_EQ(f.Pages()->currentWidget(), f.MainPage());
    EXPECT_TRUE(f.Pages()->tabBar()->isHidden());
    EXPECT_EQ(f.SearchTabs()->currentWidget(), f.SearchPart());
    EXPECT_EQ(f.SearchPart()->ListSelectionColour, QColor(0xEA, 0xEA, 0xEA));
    // Column 3 is left out, since the splitter test shows it changes width along with the panel.
    for (auto [column, width] : {std::pair{0, 25}, {1, 0}, {2, 2}, {4, 0}}) {
        EXPECT_EQ(test::ListeOf(f)->columnWidth(column), width) << "column " << column;
    }
    EXPECT_EQ(f.FocusTarget(), FocusControl::kSuchEingabe);
    EXPECT_EQ(state_.OutlineFileName, "ideen.tree");
    EXPECT_TRUE(f.StartupCountdown()->isActive());
    EXPECT_FALSE(f.RefreshCountdown()->isActive());
}

// Each case writes one setting into a fresh folder, starts its own window and checks the rule for
// that key. Numbers are raised to a floor (3 to 8) or capped (40 to 16). Unknown words fall back:
// "Oben" with a capital gives the left side and is stored back as "links", "xyz" gives BibTeX, an
// empty window state maximizes. A list font of 20 is kept in the settings but not applied.
TEST_F(FensterStartupTest, StoredSettingsAndTheirRules) {
    struct Case {
        const char* key;
        const char* value;
        void (*check)(TFenster&, const ProgramState&);
    } cases[] = {
        {"fontsize", "3",
         [](TFenster& f, const ProgramState& s) {
             EXPECT_EQ(s.EditorFontSize, 8);
             EXPECT_EQ(f.EditorPart()->Editor()->font().pointSize(), 8);
         }},
        {"fontsize", "40",
         [](TFenster& f, const ProgramState&) {
             EXPECT_EQ(f.SettingsPart()->EditorFontSize(), 16);
         }},
        {"listfontsize", "20",
         [](TFenster& f, const ProgramState& s) {
             EXPECT_NE(test::ListeOf(f)->font().pointSize(), 20);
             EXPECT_EQ(s.Settings.GetSetting("listfontsize", ""), "20");
         }},
        {"listfontsize", "13",
         [](TFenster& f, const ProgramState&) {
             EXPECT_EQ(test::ListeOf(f)->font().pointSize(), 13);
             EXPECT_EQ(OutlineTree(f)->font().pointSize(), 13);
         }},
        {"iconleiste", "links",
         [](TFenster& f, const ProgramState&) {
             EXPECT_EQ(f.SettingsPart()->IconBarPosition(), IconBarSide::kLeft);
             EXPECT_EQ(f.IconBarPart()->width(), 44);
             EXPECT_EQ(IconBarPanel(f, "PanelIconNeu")->pos(), QPoint(0, 45));
         }},
        {"iconleiste", "Oben",
         [](TFenster& f, const ProgramState& s) {
             EXPECT_EQ(f.SettingsPart()->IconBarPosition(), IconBarSide::kLeft);
             EXPECT_EQ(s.Settings.GetSetting("iconleiste", ""), "links");
         }},
        {"windowstate", "maximized",
         [](TFenster& f, const ProgramState&) { EXPECT_TRUE(f.isMaximized()); }},
        {"windowstate", "", [](TFenster& f, const ProgramState&) { EXPECT_TRUE(f.isMaximized()); }},
        {"windowstate", "normal",
         [](TFenster& f, const ProgramState&) { EXPECT_FALSE(f.isMaximized()); }},
        {"optionanhang", "xyz",
         [](TFenster& f, const ProgramState&) {
             EXPECT_EQ(f.SettingsPart()->Appendix(), AppendixFormat::kBibTeX);
         }},
        {"optionanhang", "bibtex",
         [](TFenster& f, const ProgramState&) {
             EXPECT_EQ(f.SettingsPart()->Appendix(), AppendixFormat::kBibTeX);
         }},
        {"optionmenu", "false",
         [](TFenster& f, const ProgramState&) {
             EXPECT_FALSE(f.SettingsPart()->MenuShown());
             EXPECT_TRUE(f.menuBar()->isHidden());
         }},
        {"aenderungenmax", "800",
         [](TFenster& f, const ProgramState& s) {
             EXPECT_EQ(s.AutosaveThreshold, 800);
             EXPECT_EQ(f.SettingsPart()->AutosaveThreshold(), 800);
         }},
        {"feldinhaltfont", "Liberation Serif",
         [](TFenster& f, const ProgramState&) {
             EXPECT_EQ(f.SettingsPart()->EditorFontName(), "Liberation Serif");
             EXPECT_EQ(f.EditorPart()->Editor()->font().family(), "Liberation Serif");
         }},
        {"notizlistebreite", "412",
         [](TFenster& f, const ProgramState&) { EXPECT_EQ(f.LeftPanel()->width(), 412); }},
        {"langestmpzitat", "true",
         [](TFenster& f, const ProgramState& s) {
             EXPECT_TRUE(f.StylePart()->LongCitationMark());
             EXPECT_TRUE(s.LongCitationMarkFlag);
         }},
        {"optionalphasortidee", "true",
         [](TFenster& f, const ProgramState&) {
             EXPECT_TRUE(test::FindNamed<QCheckBox>(f, "OptionAlphaSortIdee")->isChecked());
         }},
        {"Manuskriptdatei", "/home/a/Kapitel 1.odt",
         [](TFenster& f, const ProgramState&) {
             EXPECT_EQ(ManuscriptLabel(f)->text(), "Manuskript: Kapitel 1.odt");
         }},
        {"fensterlinks", "1800",
         [](TFenster& f, const ProgramState&) { EXPECT_EQ(f.pos(), QPoint(695, 50)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        test::TempFolder folder;
        test::FakeSeams seams;
        ProgramState state;
        // The fixture's place is copied, but programFolder points at this case's own folder so no
        // case sees another's files.
        StartupPlace place = place_;
        place.programFolder = folder.Path();
        SettingsStore settings;
        settings.SetSetting(c.key, c.value);
        // The settings go where the window looks: the file path for this folder and the computer
        // id made from the fake drive size.
        SaveSettings(settings,
                     SettingsFilePath(folder.Path(), ComputerIdFromDriveSize(seams.driveSize)));
        // The window lives on the stack and is destroyed at the end of each case.
        TFenster f(state, seams, place);
        f.FormCreate();
        c.check(f, state);
    }
}

TEST_F(FensterStartupTest, RefusedLockReadsAndWritesNothing) {
    seams_.clock = QDateTime::currentDateTime();
    WriteFileAtomically(folder_.File("ideen.xml"), test::NotesFileWithNotes(3));
    WriteFileAtomically(folder_.File("literatur.xml"), test::ReferenceFileWithReferences(0));
    // These stored settings would change the bar side and the window state, so the checks below
    // can show they were not applied.
    StoreSettings({{"iconleiste", "links"}, {"windowstate", "maximized"}});
    // The lock holds a foreign id.
    WriteTextLines(folder_.File("sessionid.lock"), {"123456789"});
    const QStringList filesBefore = FilesIn(folder_.Path());
    const std::string settingsBefore = ReadWholeFile(SettingsPath());

    TFenster& f = Start();

    // One question is asked and one end requested. After that, the lock, notes, settings and the
    // folder listing must be byte-for-byte unchanged.
    ASSERT_EQ(seams_.questions.size(), 1u);
    EXPECT_EQ(seams_.askedToEnd, 1);
    EXPECT_EQ(ReadTextLines(folder_.File("sessionid.lock")), std::vector<std::string>{"123456789"});
    EXPECT_EQ(ReadWholeFile(folder_.File("ideen.xml")), test::NotesFileWithNotes(3));
    EXPECT_EQ(ReadWholeFile(SettingsPath()), settingsBefore);
    EXPECT_EQ(FilesIn(folder_.Path()), filesBefore);
    EXPECT_FALSE(state_.NoteTable.IsUsed(51));
    EXPECT_NE(f.SettingsPart()->IconBarPosition(), IconBarSide::kLeft);
    EXPECT_FALSE(f.isMaximized());
    EXPECT_TRUE(f.windowTitle().isEmpty());
}

TEST_F(FensterStartupTest, SecondInstanceEndsOnYesBeforeTouchingAnyFile) {
    // Holding the channel open makes the started window see an instance already running.
    SingleInstance first(place_.singleInstanceChannel);
    ASSERT_TRUE(first.Open());
    seams_.answers = {true};

    Start();

    ASSERT_EQ(seams_.questions.size(), 1u);
    EXPECT_EQ(seams_.questions[0].text,
              "Es sieht so aus, als würde die Anwendung schon laufen. Abbrechen?");
    EXPECT_TRUE(seams_.questions[0].defaultYes);
    EXPECT_EQ(seams_.askedToEnd, 1);
    // Answering yes ends it before any file is created, and the start-up countdown never starts.
    EXPECT_TRUE(FilesIn(folder_.Path()).isEmpty());
    EXPECT_FALSE(fenster_->StartupCountdown()->isActive());
}

TEST_F(FensterStartupTest, SecondInstanceRunsOnNo) {
    SingleInstance first(place_.singleInstanceChannel);
    ASSERT_TRUE(first.Open());
    seams_.answers = {false};

    Start();

    EXPECT_EQ(seams_.askedToEnd, 0);
    EXPECT_TRUE(FileExists(folder_.File("ideen.xml")));
    EXPECT_TRUE(FileExists(folder_.File("sessionid.lock")));
}

TEST_F(FensterStartupTest, SecondInstanceThatGoesOnAnswersLaterStarts) {
    auto first = std::make_unique<SingleInstance>(place_.singleInstanceChannel);
    ASSERT_TRUE(first->Open());
    seams_.answers = {false};

    Start();
    // The first instance is closed and destroyed so the check below can only be answered by the
    // started window.
    first->Close();
    first.reset();

    ASSERT_EQ(seams_.questions.size(), 1u);
    EXPECT_TRUE(SingleInstance(place_.singleInstanceChannel).AnotherInstanceRuns());
}

TEST_F(FensterStartupTest, NumbersOutOfRangeInTheSettingsStartNormally) {
    // Each value overflows int, is negative or is not a number. Each must fall back to its default
    // without a message, and start-up must go on.
    StoreSettings({{"notizlistebreite", "99999999999"},
                   {"fensterbreite", "2147483647"},
                   {"fensterhoehe", "-5"},
                   {"aenderungenmax", "99999999999"},
                   {"fontsize", "zwölf"}});
    WriteFileAtomically(folder_.File("i.xml"), test::NotesFileWithNotes(1));
    WriteFileAtomically(folder_.File("l.xml"), test::ReferenceFileWithReferences(0));
    TFenster& f = Start();

    // gtest streams the message only when the check fails, so front() is never reached on an empty
    // list.
    EXPECT_TRUE(seams_.messages.empty()) << seams_.messages.front();
    EXPECT_EQ(seams_.askedToEnd, 0);
    EXPECT_FALSE(f.StartupFailed());
    EXPECT_TRUE(f.StartupCountdown()->isActive());
    EXPECT_EQ(f.size(), QSize(1200, 700));
    EXPECT_EQ(f.LeftPanel()->width(), 340);
    EXPECT_EQ(f.SettingsPart()->AutosaveThreshold(), 2500);
    EXPECT_EQ(state_.EditorFontSize, 12);
    EXPECT_EQ(ReadTextLines(folder_.File("sessionid.lock")),
              std::vector<std::string>{state_.ComputerId});
}

TEST_F(FensterStartupTest, FirstInstanceOpensTheChannelForLaterStarts) {
    Start();
    EXPECT_TRUE(SingleInstance(place_.singleInstanceChannel).AnotherInstanceRuns());
    // A channel with a different name finds nothing, so the first check depends on the exact name.
    EXPECT_FALSE(SingleInstance(place_.singleInstanceChannel + "-x").AnotherInstanceRuns());
}

TEST_F(FensterStartupTest, UnreadableNotesEndTheProgramWithTheMessage) {
    // A directory named ideen.xml cannot be read as a file. The one message must name it, and the
    // program is asked to end.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder_.File("ideen.xml"))));
    TFenster& f = Start();
    ASSERT_EQ(seams_.messages.size(), 1u);
    EXPECT_NE(seams_.messages[0].find("ideen.xml"), std::string::npos) << seams_.messages[0];
    EXPECT_EQ(seams_.askedToEnd, 1);
    EXPECT_FALSE(f.StartupCountdown()->isActive());
}

TEST_F(FensterStartupTest, DamagedNotesStopAtOnce) {
    const std::string notes = test::NotesFileWithNotes(2);
    // Cutting the file before its last "</karte>" leaves the XML broken, which must stop the
    // program at once.
    WriteFileAtomically(folder_.File("ideen.xml"), notes.substr(0, notes.rfind("</karte>")));
    TFenster& f = Start();
    EXPECT_EQ(seams_.stoppedAtOnce, 1);
    EXPECT_FALSE(f.StartupCountdown()->isActive());
}

TEST_F(FensterStartupTest, StartupTimerRunsOnceAndAppliesTheListOption) {
    StoreSettings({{"optionlistedetails", "false"}});
    TFenster& f = Start();
    {
        // On, as if built so, without the user's switch that would store the setting.
        const QSignalBlocker quiet(test::FindNamed<QCheckBox>(f, "OptionListeDetails"));
        // The signals are blocked so no handler writes the setting. The stored "false" must then
        // win when the timer runs.
        test::FindNamed<QCheckBox>(f, "OptionListeDetails")->setChecked(true);
    }
    f.StartupTimer();
    EXPECT_FALSE(f.StartupCountdown()->isActive());
    EXPECT_FALSE(test::FindNamed<QCheckBox>(f, "OptionListeDetails")->isChecked());
    // The timer stops its own countdown, so it runs once, and it advances the search index cursor
    // to 1.
    EXPECT_EQ(state_.SearchIndexCursor, 1);
}

// Notes and references whose search texts differ from their cells: case, umlauts, hyphens,
// line breaks, pins and stars.
void WriteVariedDatabases(const std::string& notesFile, const std::string& referencesFile) {
    const char* texts[] = {"Äpfel und Birnen", "zwei-teilig\r\nZeile", "ÄPFEL im Korb #pin#",
                           "ohne alles",       "Stern #tag# und Öl",   "Birnen-Äpfel"};
    ProgramState source;
    source.AllocateTables(120);
    for (int i = 1; i <= 30; ++i) {
        const std::string number = std::to_string(i);
        const std::string text = texts[i % std::size(texts)];
        source.NoteTable.Cell(50 + i, kNoteNumber) = number;
        source.NoteTable.Cell(50 + i, kNoteTitle) = "Notiz " + number + (i % 4 == 0 ? " Öl" : "");
        source.NoteTable.Cell(50 + i, kNoteText) = text;
        source.NoteTable.Cell(50 + i, kNoteChanged) = "2024010" + std::to_string(i % 9) + "1200";
        source.ReferenceTable.Cell(i, kRefId) = number;
        source.ReferenceTable.Cell(i, kRefTitle) = "Über " + text;
        source.ReferenceTable.Cell(i, kRefAuthors) = i % 2 == 0 ? "Kant" : "Hume-Ärger";
        source.ReferenceTable.Cell(i, kRefYear) = std::to_string(1900 + i);
        source.ReferenceTable.Cell(i, kRefAnnotation) = texts[(i + 1) % std::size(texts)];
        source.ReferenceTable.Cell(i, kRefChanged) = "2023010" + std::to_string(i % 9) + "1200";
    }
    WriteFileAtomically(notesFile, NotesDatabaseBytes(source));
    WriteFileAtomically(referencesFile, ReferenceDatabaseBytes(source));
}

// Copies the fixed-size result grid, kResultListRows by kResultListColumns, into vectors so gtest
// can compare two states and print the difference.
std::vector<std::vector<std::string>> ResultRows(const ProgramState& state) {
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < kResultListRows; ++row) {
        std::vector<std::string>& cells = rows.emplace_back();
        for (int column = 0; column < kResultListColumns; ++column) {
            cells.push_back(state.ResultList.Cell(row, column));
        }
    }
    return rows;
}

// The start-up leaves the search texts to the first search; that search must find what it found
// when the start-up built every one of them, before the start-up timer has run and after.
TEST_F(FensterStartupTest, FirstSearchFindsWhatItFoundWithEverySearchTextBuiltAtTheStartup) {
    WriteVariedDatabases(folder_.File("i.xml"), folder_.File("l.xml"));
    TFenster& f = Start();
    ASSERT_EQ(state_.NoteCount, 30);
    ASSERT_EQ(state_.ReferenceCount, 30);
    // As the start-up left the tables before: every search text built from the cursor on.
    ProgramState builtAtStartup = state_;
    builtAtStartup.SearchIndexCursor = 0;
    IndexNextRows(builtAtStartup, builtAtStartup.TableCapacity);

    const char* queries[] = {"äpfel",       "Äpfel",        "ÄPFEL", "zwei teilig", "teilig zeile",
                             "zwei-teilig", "birnen äpfel", "öl",    "kant 1904",   "hume-ärger",
                             "#pin#",       "über ohne",    "notiz", "Notiz 12",    "nichts da"};
    // Both states must return the same hit count, fill the same result rows, and end with the same
    // search text for every row under both flag values.
    const auto expectSameHits = [&](ProgramState& lazy, ProgramState& oracle, const char* when) {
        for (const char* query : queries) {
            const SearchListOptions options;
            EXPECT_EQ(SearchResultList(lazy, query, options),
                      SearchResultList(oracle, query, options))
                << when << ": " << query;
            EXPECT_EQ(ResultRows(lazy), ResultRows(oracle)) << when << ": " << query;
        }
        // Not vacuous: notes and references are found.
        EXPECT_GT(SearchResultList(oracle, "äpfel", {}), 20) << when;
        // The bound is inclusive: rows 0 through TableCapacity are compared.
        for (int row = 0; row <= oracle.TableCapacity; ++row) {
            EXPECT_EQ(SearchTextOf(lazy, false, row), SearchTextOf(oracle, false, row)) << row;
            EXPECT_EQ(SearchTextOf(lazy, true, row), SearchTextOf(oracle, true, row)) << row;
        }
    };
    {
        // Copies, so searching here leaves state_ as the start-up left it for the timer step.
        ProgramState beforeTimer = state_;
        ProgramState oracle = builtAtStartup;
        expectSameHits(beforeTimer, oracle, "before the start-up timer");
    }
    f.StartupTimer();
    // After the timer state_'s cursor is 1, so the oracle gets the same cursor before comparing.
    builtAtStartup.SearchIndexCursor = 1;
    expectSameHits(state_, builtAtStartup, "after the start-up timer");
}

TEST_F(FensterStartupTest, EditorIsReadOnlyWhileAnotherApplicationIsActive) {
    TFenster& f = Start();
    // Deactivating the application makes the editor read-only and records why.
    f.AppDeactivate();
    EXPECT_TRUE(f.EditorPart()->Editor()->isReadOnly());
    EXPECT_TRUE(
        f.EditorPart()->Editor()->HasReadOnlyReason(ReadOnlyReason::kOtherApplicationActive));
    // Activating removes only that reason. Whether the editor becomes writable depends on the
    // other reasons still held.
    f.AppActivate();
    EXPECT_FALSE(
        f.EditorPart()->Editor()->HasReadOnlyReason(ReadOnlyReason::kOtherApplicationActive));
    // Still read-only: no record is shown that typing could go into.
    EXPECT_TRUE(f.EditorPart()->Editor()->isReadOnly());
}

}  // namespace
}  // namespace tq
