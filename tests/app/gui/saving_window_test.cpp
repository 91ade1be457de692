/*
 * Tests how the main window saves: the Save All button, the autosave timer, closing the window and
 * the end of the session. Each test starts from a temporary folder that holds a notes file with
 * one note and a reference file with one reference. The tests take snapshots of both files, act,
 * and then check the files, the state flags, the settings file, the lock file and what the fake
 * seams recorded. Write failures are made on purpose, either by putting a folder where a file
 * should be or by making the whole data folder unwritable for a scope. The Type helper sets the
 * flags a keystroke would set without sending any key, while the keyboard tests send real key
 * events.
 */
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "app/gui/fenster_fixture.h"
#include "app/gui/settings_page.h"
#include "base/program_error.h"
#include "notes/gui/keyword_picker.h"
#include "notes/gui/outline_tab.h"
#include "platform/rich_text_memo.h"
#include "references/gui/style_page.h"
#include "storage/record_accessors.h"
#include "support/unwritable_files.h"

namespace tq {
namespace {

// A started main window on a temporary data folder with one note in its database, shown in the
// editor.
class SavingWindowTest : public test::FensterFixture {
  protected:
    // Both files must exist before Start, because the start-up timer loads them into the tables.
    // The note is shown only after that, since its title is read from the loaded table.
    TFenster& StartWithNote() {
        WriteFileAtomically(folder_.File("i.xml"), test::NotesFileWithNotes(1));
        WriteFileAtomically(folder_.File("l.xml"), test::ReferenceFileWithReferences(1));
        TFenster& f = Start();
        f.StartupTimer();
        // The snapshots are taken after the start-up step, so whatever start-up writes is part of
        // the baseline that "nothing was written" is checked against.
        notesBefore_ = ReadWholeFile(state_.NotesFilePath());
        referencesBefore_ = ReadWholeFile(state_.ReferenceFilePath());
        f.EditorPart()->ShowNote(state_.NoteTable.Cell(kNoteRow, kNoteTitle));
        return f;
    }

    // The user types into the note: the text changes and the notes are to be saved.
    void Type(TFenster& f, const QString& text) {
        // Sets by hand what a keystroke would set: the editor flag, the modified mark for notes
        // and a raised change counter. A non-zero counter lets the tests see it drop back to 0
        // after a save.
        f.EditorPart()->Editor()->SetText(text);
        state_.EditorTextChanged = true;
        MarkModified(state_, RecordKind::kNote);
        state_.ChangeCounter += 5;
    }

    // While the window holds the lock, the file reads as the computer id followed by CRLF. After
    // the lock is given back it reads "0\r\n".
    std::string LockFile() const { return ReadWholeFile(folder_.File("sessionid.lock")); }

    // An outline node and a keyword added while the folder could not be written stay unsaved: the
    // close writes them, and while the `blocked` file still cannot be written the close names it
    // and keeps the window open.
    void CloseAfterFailedOutlineAndKeywordSaves(const char* blocked) {
        TFenster& f = StartWithNote();
        f.show();
        {
            // For as long as this guard lives the folder cannot be written. Adding the outline
            // node and the keyword both throw FileError, and leaving the block makes the folder
            // writable again.
            const test::UnwritableFolder readOnly(folder_.Path());
            EXPECT_THROW(f.OutlinePart()->AddNodeBelowSelection("Alpha"), FileError);
            // Supplies the text that the keyword button asks for. The final check looks for
            // exactly this word, followed by CRLF, in key.dat.
            seams_.textAnswers = {"Staat"};
            EXPECT_THROW(f.KeywordPart()->Image6Click(), FileError);
        }
        // The failed saves above may have recorded messages; clearing them means the close's
        // message is the only one counted.
        seams_.messages.clear();
        // A folder in the file's place makes every write of it fail.
        const QString blockedPath = QString::fromStdString(folder_.File(blocked));
        // The file is removed first, so that mkpath can create a folder under the same name.
        QFile::remove(blockedPath);
        ASSERT_TRUE(QDir().mkpath(blockedPath));
        // A false return means the close was refused.
        EXPECT_FALSE(f.close());
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(seams_.messages.size(), 1u);
        // The message names the blocked file, followed by the closing quote that surrounds the
        // name.
        EXPECT_NE(seams_.messages[0].find(std::string(blocked) + "\" konnte nicht gespeichert"),
                  std::string::npos);
        EXPECT_NE(seams_.messages[0].find("bleibt geöffnet"), std::string::npos);

        // With the folder gone, the second close can write both pending changes and reset the
        // lock.
        ASSERT_TRUE(QDir(blockedPath).removeRecursively());
        EXPECT_TRUE(f.close());
        EXPECT_NE(ReadWholeFile(folder_.File("ideen.tree")).find("Alpha"), std::string::npos);
        EXPECT_NE(ReadWholeFile(folder_.File("key.dat")).find("Staat\r\n"), std::string::npos);
        EXPECT_EQ(LockFile(), "0\r\n");
    }

    // The sample note lies behind the rows kept free for new notes.
    static constexpr int kNoteRow = 51;
    // Bytes of the notes file right after start-up; a test that saves nothing expects these exact
    // bytes afterwards.
    std::string notesBefore_;
    std::string referencesBefore_;
};

// With no change pending, Save All touches neither data file and creates no settings file. It also
// asks no question.
TEST_F(SavingWindowTest, SaveAllWithNothingChangedWritesNoFile) {
    TFenster& f = StartWithNote();
    f.IconAllesSpeichernClick();
    EXPECT_EQ(ReadWholeFile(state_.NotesFilePath()), notesBefore_);
    EXPECT_EQ(ReadWholeFile(state_.ReferenceFilePath()), referencesBefore_);
    EXPECT_FALSE(FileExists(SettingsPath()));
    EXPECT_EQ(state_.ChangeCounter, 0);
    EXPECT_TRUE(seams_.questions.empty());
}

// Save All first commits the editor text into the note's table cell and then writes it. It clears
// both modified flags, marks the notes for sorting and resets the counter.
TEST_F(SavingWindowTest, SaveAllCommitsAndWritesWhatChanged) {
    TFenster& f = StartWithNote();
    Type(f, QStringLiteral("Neu geschrieben"));
    // The flag is set by hand so that the reference file is due as well.
    state_.ReferencesModified = true;
    f.IconAllesSpeichernClick();

    EXPECT_NE(ReadWholeFile(state_.NotesFilePath()).find("Neu geschrieben"), std::string::npos);
    EXPECT_EQ(state_.NoteTable.Cell(kNoteRow, kNoteText), "Neu geschrieben");
    EXPECT_FALSE(state_.NotesModified);
    EXPECT_FALSE(state_.ReferencesModified);
    EXPECT_TRUE(state_.NotesNeedSort);
    EXPECT_EQ(state_.ChangeCounter, 0);
    // Settings are written at the end of the program only.
    EXPECT_FALSE(FileExists(SettingsPath()));
}

TEST_F(SavingWindowTest, WithTheBibTeXOptionSaveAllWritesTheBibFileAndSurvivesItsFailure) {
    TFenster& f = StartWithNote();
    // With the BibTeX appendix chosen, saving the references also writes literatur.bib.
    f.SettingsPart()->SetAppendix(AppendixFormat::kBibTeX);
    state_.ReferenceTable.Cell(1, kRefTitle) = "Neuer Titel";
    state_.ReferencesModified = true;
    f.IconAllesSpeichernClick();
    EXPECT_NE(ReadWholeFile(folder_.File("literatur.bib")).find("Neuer Titel"), std::string::npos);
    EXPECT_NE(ReadWholeFile(state_.ReferenceFilePath()).find("Neuer Titel"), std::string::npos);

    // A ".bib" that cannot be written is told, and the references are saved all the same.
    QFile::remove(QString::fromStdString(folder_.File("literatur.bib")));
    // With a folder named literatur.bib in its place, only the .bib write fails. The reference
    // file still gets the new title, its flag is cleared and exactly one message names the .bib
    // file.
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder_.File("literatur.bib"))));
    state_.ReferenceTable.Cell(1, kRefTitle) = "Zweiter Titel";
    state_.ReferencesModified = true;
    seams_.messages.clear();
    f.IconAllesSpeichernClick();
    EXPECT_NE(ReadWholeFile(state_.ReferenceFilePath()).find("Zweiter Titel"), std::string::npos);
    EXPECT_FALSE(state_.ReferencesModified);
    ASSERT_EQ(seams_.messages.size(), 1U);
    EXPECT_NE(seams_.messages[0].find("literatur.bib"), std::string::npos) << seams_.messages[0];
}

TEST_F(SavingWindowTest, SaveAllOnTheSettingsPageLeavesTheFocusThere) {
    TFenster& f = StartWithNote();
    // The window is shown and a control is focused so that focusWidget reports where the focus is
    // after the save.
    f.show();
    Type(f, QStringLiteral("Von den Einstellungen aus gesichert"));
    f.ImageEinstellungenClick();
    QComboBox* sizes = f.SettingsPart()->findChild<QComboBox*>(QStringLiteral("FontSizes"));
    sizes->setFocus();
    f.IconAllesSpeichernClick();
    EXPECT_NE(ReadWholeFile(state_.NotesFilePath()).find("Von den Einstellungen aus gesichert"),
              std::string::npos);
    EXPECT_EQ(f.focusWidget(), sizes);
}

// Type does not start the autosave countdown, so the test starts it by hand. The timer handler
// must stop the countdown, write the notes and reset the counter.
TEST_F(SavingWindowTest, AutosaveSavesAndDisarms) {
    TFenster& f = StartWithNote();
    Type(f, QStringLiteral("Automatisch gesichert"));
    f.AutoSaveCountdown()->start();
    f.AutoSaveTimer();
    EXPECT_FALSE(f.AutoSaveCountdown()->isActive());
    EXPECT_NE(ReadWholeFile(state_.NotesFilePath()).find("Automatisch gesichert"),
              std::string::npos);
    EXPECT_EQ(state_.ChangeCounter, 0);
}

TEST_F(SavingWindowTest, ClosingWritesDatabaseSettingsInOrderAndGivesTheLockBack) {
    TFenster& f = StartWithNote();
    Type(f, QStringLiteral("Zuletzt getippt"));
    // While the window is open, the lock file carries this computer's id.
    EXPECT_EQ(LockFile(), state_.ComputerId + "\r\n");

    EXPECT_TRUE(f.close());

    EXPECT_NE(ReadWholeFile(state_.NotesFilePath()).find("Zuletzt getippt"), std::string::npos);
    // The references were never marked as modified, so closing leaves their file byte for byte as
    // it was.
    EXPECT_EQ(ReadWholeFile(state_.ReferenceFilePath()), referencesBefore_);
    EXPECT_EQ(LockFile(), "0\r\n");
    std::vector<std::string> keys;
    // The key is the text before '='. For the "[Files]" line, find returns npos and substr(0,
    // npos) keeps the whole line.
    for (const std::string& line : ReadTextLines(SettingsPath())) {
        keys.push_back(line.substr(0, line.find('=')));
    }
    // The start-up already stored the list options, the icon bar and the list font; the rest
    // follows in the order of the shutdown save.
    const std::vector<std::string> expected = {
        "[Files]",          "iconleiste",     "listfontsize",  "optionlistedetails", "windowstate",
        "fensterlinks",     "fensteroben",    "fensterbreite", "fensterhoehe",       "optionanhang",
        "notizlistebreite", "langestmpzitat", "fontsize",      "optionmenu"};
    EXPECT_EQ(keys, expected);
    // A window that was never maximised is stored as "normal".
    EXPECT_EQ(state_.Settings.GetSetting("windowstate", ""), "normal");
    // After the close, the editor is disabled and the title still shows the settings-saving
    // notice.
    EXPECT_FALSE(f.EditorPart()->Editor()->isEnabled());
    EXPECT_EQ(f.windowTitle(), "... Programmeinstellungen speichern ...");
    EXPECT_TRUE(seams_.messages.empty());
}

TEST_F(SavingWindowTest, ReadingANoteWithCaretKeysLeavesTheNotesFileAsItIs) {
    TFenster& f = StartWithNote();
    f.show();
    RichTextMemo* editor = f.EditorPart()->Editor();
    // The click puts the caret into the editor at (5, 5) of its viewport.
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    for (const int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown,
                          Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt}) {
        // The list holds plain ints, so each entry is cast back to Qt::Key for keyClick.
        QTest::keyClick(editor, static_cast<Qt::Key>(key));
    }
    // Shift+Right only selects and Ctrl+C only copies, so neither must count as a change.
    QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);

    EXPECT_EQ(state_.ChangeCounter, 0);
    EXPECT_FALSE(state_.NotesModified);
    EXPECT_FALSE(state_.EditorTextChanged);
    EXPECT_TRUE(f.close());
    EXPECT_EQ(ReadWholeFile(state_.NotesFilePath()), notesBefore_);
}

TEST_F(SavingWindowTest, EveryKeyThatChangesTheTextCountsAndMarksTheNotes) {
    TFenster& f = StartWithNote();
    f.show();
    RichTextMemo* editor = f.EditorPart()->Editor();
    editor->setFocus();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } changingKeys[] = {
        {Qt::Key_A, Qt::NoModifier},      {Qt::Key_Backspace, Qt::NoModifier},
        {Qt::Key_Home, Qt::NoModifier},   {Qt::Key_Delete, Qt::NoModifier},
        {Qt::Key_X, Qt::ShiftModifier},   {Qt::Key_Left, Qt::ShiftModifier},
        {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier},
    };
    int expected = 0;
    for (const auto& [key, modifiers] : changingKeys) {
        const QString before = editor->Text();
        // Clearing the flag before each key means the check below shows whether that very key set
        // it.
        state_.NotesModified = false;
        QTest::keyClick(editor, key, modifiers);
        // A key counts only if the text really changed. Home, for example, moves the caret, so
        // changed is false and the expected count stays where it was.
        const bool changed = editor->Text() != before;
        expected += changed ? 1 : 0;
        EXPECT_EQ(state_.ChangeCounter, expected) << key;
        EXPECT_EQ(state_.NotesModified, changed) << key;
    }
    // Typing, deleting, cutting and pasting changed the text; Home and the selection did not.
    EXPECT_EQ(expected, 6);
    EXPECT_TRUE(state_.EditorTextChanged);

    // A letter that an input method composes arrives as its text, then the key is released.
    QInputMethodEvent composed;
    // The composed letter arrives as a commit string, not as a key press. The release of Ä that
    // follows must not count a second time, so the counter rises by exactly one.
    composed.setCommitString(QStringLiteral("ä"));
    QCoreApplication::sendEvent(editor, &composed);
    QTest::keyRelease(editor, Qt::Key_Adiaeresis);
    EXPECT_TRUE(editor->Text().contains(u'ä'));
    EXPECT_EQ(state_.ChangeCounter, expected + 1);
}

TEST_F(SavingWindowTest, ClosingMaximisedKeepsTheStoredGeometry) {
    // Written before start, so the window loads this geometry as its normal one.
    StoreSettings({{"fensterlinks", "40"},
                   {"fensteroben", "30"},
                   {"fensterbreite", "1000"},
                   {"fensterhoehe", "650"}});
    TFenster& f = StartWithNote();
    // Maximising must leave the stored normal geometry alone, and only windowstate becomes
    // "maximized".
    f.setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(f.close());
    SettingsStore stored;
    LoadSettings(stored, SettingsPath());
    EXPECT_EQ(stored.GetSetting("windowstate", ""), "maximized");
    EXPECT_EQ(stored.GetSetting("fensterlinks", ""), "40");
    EXPECT_EQ(stored.GetSetting("fensteroben", ""), "30");
    EXPECT_EQ(stored.GetSetting("fensterbreite", ""), "1000");
    EXPECT_EQ(stored.GetSetting("fensterhoehe", ""), "650");
}

TEST_F(SavingWindowTest, ClosingKeepsTheStylePagesLongCitationMark) {
    TFenster& f = StartWithNote();
    // The style page's option is saved under langestmpzitat when the window closes.
    f.StylePart()->SetLongCitationMark(true);
    EXPECT_TRUE(f.close());
    SettingsStore stored;
    LoadSettings(stored, SettingsPath());
    EXPECT_EQ(stored.GetSetting("langestmpzitat", ""), "true");
}

TEST_F(SavingWindowTest, ARefusedTakeoverAtCloseWritesNothing) {
    TFenster& f = StartWithNote();
    Type(f, QStringLiteral("Nicht gespeichert"));
    // Another computer took the lock a moment ago; the user answers "Nein".
    WriteTextLines(folder_.File("sessionid.lock"), {"4711"});
    WriteFileAtomically(state_.NotesFilePath(), notesBefore_);
    seams_.clock = QDateTime::currentDateTime();

    // The close still returns true, but it writes nothing. One question is asked, the end is asked
    // for once, the lock keeps the other id and no settings file appears.
    EXPECT_TRUE(f.close());

    ASSERT_EQ(seams_.questions.size(), 1u);
    EXPECT_EQ(seams_.askedToEnd, 1);
    EXPECT_EQ(LockFile(), "4711\r\n");
    EXPECT_EQ(ReadWholeFile(state_.NotesFilePath()), notesBefore_);
    EXPECT_FALSE(FileExists(SettingsPath()));
}

TEST_F(SavingWindowTest, ARefusedTakeoverAtSaveAllWritesNothingAndEnds) {
    TFenster& f = StartWithNote();
    Type(f, QStringLiteral("Nicht gespeichert"));
    WriteTextLines(folder_.File("sessionid.lock"), {"4711"});
    WriteFileAtomically(state_.NotesFilePath(), notesBefore_);
    seams_.clock = QDateTime::currentDateTime();

    // The refusal during Save All ends the program in the same way: nothing is written and the
    // counter is reset.
    f.IconAllesSpeichernClick();
    EXPECT_EQ(seams_.askedToEnd, 1);
    EXPECT_EQ(ReadWholeFile(state_.NotesFilePath()), notesBefore_);
    EXPECT_EQ(state_.ChangeCounter, 0);
    // The program is ending: neither the autosave nor the closing window saves any more.
    f.AutoSaveTimer();
    EXPECT_TRUE(f.close());
    // No second question is asked: once the program is ending, neither the autosave nor the close
    // tries to write.
    EXPECT_EQ(seams_.questions.size(), 1u);
    EXPECT_EQ(LockFile(), "4711\r\n");
    EXPECT_EQ(ReadWholeFile(state_.NotesFilePath()), notesBefore_);
    EXPECT_FALSE(FileExists(SettingsPath()));
}

TEST_F(SavingWindowTest, AWriteThatKeepsFailingKeepsTheWindowOpen) {
    TFenster& f = StartWithNote();
    f.show();
    Type(f, QStringLiteral("Darf nicht verloren gehen"));
    state_.ReferencesModified = true;
    // A folder where the reference file should be makes every attempt fail.
    QFile::remove(QString::fromStdString(state_.ReferenceFilePath()));
    // A folder at the reference file's path makes every write of that file fail.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(state_.ReferenceFilePath())));

    EXPECT_FALSE(f.close());

    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(seams_.messages.size(), 1u);
    EXPECT_NE(seams_.messages[0].find("konnte nicht gespeichert werden"), std::string::npos);
    EXPECT_NE(seams_.messages[0].find("bleibt geöffnet"), std::string::npos);
    // Three attempts with the slow-system pause between them.
    EXPECT_EQ(seams_.pauses.size(), 12u);
    // After the refused close, everything is as it was: the lock is kept, no settings file exists,
    // the editor is enabled, the normal title is back and ReferencesModified is still set, so the
    // next close tries again.
    EXPECT_EQ(LockFile(), state_.ComputerId + "\r\n");
    EXPECT_FALSE(FileExists(SettingsPath()));
    EXPECT_TRUE(f.EditorPart()->Editor()->isEnabled());
    EXPECT_EQ(f.windowTitle(), "Tarvelinquist " + QString::fromStdString(folder_.Path()));
    EXPECT_TRUE(state_.ReferencesModified);

    // The user clears the way and closes again: now everything is written.
    ASSERT_TRUE(QDir(QString::fromStdString(state_.ReferenceFilePath())).removeRecursively());
    // New text typed after the failure must also reach the file when the second close succeeds.
    Type(f, QStringLiteral("Darf nicht verloren gehen, zweiter Versuch"));
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(f.isVisible());
    EXPECT_NE(ReadWholeFile(state_.NotesFilePath()).find("zweiter Versuch"), std::string::npos);
    EXPECT_TRUE(FileExists(state_.ReferenceFilePath()));
    EXPECT_EQ(LockFile(), "0\r\n");
}

TEST_F(SavingWindowTest, ClosingOnAFolderThatCannotBeWrittenKeepsTheWindowAndTheText) {
    TFenster& f = StartWithNote();
    f.show();
    Type(f, QStringLiteral("Darf nicht verloren gehen"));
    {
        // With the whole folder unwritable, the lock check, which is the shutdown's first write,
        // fails. The message therefore names sessionid.lock, nothing is asked and the notes file
        // is left untouched.
        const test::UnwritableFolder readOnly(folder_.Path());
        // The lock check of the shutdown is the first to write.
        EXPECT_FALSE(f.close());
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(seams_.messages.size(), 1u);
        EXPECT_NE(seams_.messages[0].find("sessionid.lock\" konnte nicht gespeichert werden"),
                  std::string::npos);
        EXPECT_NE(seams_.messages[0].find("bleibt geöffnet"), std::string::npos);
        EXPECT_EQ(seams_.askedToEnd, 0);
        EXPECT_TRUE(f.EditorPart()->Editor()->isEnabled());
    }
    EXPECT_EQ(ReadWholeFile(state_.NotesFilePath()), notesBefore_);
    EXPECT_EQ(LockFile(), state_.ComputerId + "\r\n");

    // Once the folder can be written again, closing saves the text and gives the lock back.
    EXPECT_TRUE(f.close());
    EXPECT_NE(ReadWholeFile(state_.NotesFilePath()).find("Darf nicht verloren gehen"),
              std::string::npos);
    EXPECT_EQ(LockFile(), "0\r\n");
}

TEST_F(SavingWindowTest, ClosingWritesAnOutlineChangeWhoseSaveFailedOrNamesTheOutlineFile) {
    // Blocks the outline file, so the close reports it by name.
    CloseAfterFailedOutlineAndKeywordSaves("ideen.tree");
}

TEST_F(SavingWindowTest, ClosingWritesAKeywordChangeWhoseSaveFailedOrNamesTheKeywordFile) {
    // Blocks the keyword file, so the close reports it by name.
    CloseAfterFailedOutlineAndKeywordSaves("key.dat");
}

TEST_F(SavingWindowTest, TheEditorTakingTheFocusOnAFolderThatCannotBeWrittenTellsNothing) {
    TFenster& f = StartWithNote();
    const test::UnwritableFolder readOnly(folder_.Path());
    // The save that needs the folder tells; the focus comes back after every message.
    EXPECT_NO_THROW(f.EditorPart()->feldinhaltEnter());
    EXPECT_TRUE(seams_.messages.empty());
}

TEST_F(SavingWindowTest, TheEndOfTheSessionSavesWhatWasTypedAndEnds) {
    TFenster& f = StartWithNote();
    Type(f, QStringLiteral("Beim Abmelden getippt"));
    // Ending the session saves the notes, gives the lock back, writes the settings and asks once
    // for the program to end.
    f.ApplicationSessionEnded();
    EXPECT_NE(ReadWholeFile(state_.NotesFilePath()).find("Beim Abmelden getippt"),
              std::string::npos);
    EXPECT_EQ(LockFile(), "0\r\n");
    EXPECT_TRUE(FileExists(SettingsPath()));
    EXPECT_EQ(seams_.askedToEnd, 1);
}

TEST_F(SavingWindowTest, AnEditAfterRowsMovedGoesIntoItsOwnRecord) {
    TFenster& f = StartWithNote();
    AddNote(60, "Neuer", "alt", "202601010101");
    // Closing stamps the shown note with the current time; the other note is newer still, so the
    // sort swaps the two.
    state_.NoteTable.Cell(kNoteRow, kNoteChanged) = "209901010101";
    f.EditorPart()->ShowNote("Neuer");
    // These make the failing close sort the notes from row 51 on, which moves the two notes past
    // each other.
    state_.NotesNeedSort = true;
    state_.LowestChangedNoteRow = 51;
    // The first close fails, after the tables were sorted.
    QFile::remove(QString::fromStdString(state_.NotesFilePath()));
    // A folder at the notes file's path makes the close fail only after the sort has run.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(state_.NotesFilePath())));
    MarkModified(state_, RecordKind::kNote);
    EXPECT_FALSE(f.close());
    // Row 60 no longer holds "Neuer", so the rows have really moved.
    ASSERT_NE(state_.NoteTable.Cell(60, kNoteTitle), "Neuer");

    f.EditorPart()->Editor()->SetText(QStringLiteral("nach dem Sortieren"));
    // The commit must write into CurrentNoteRow, where "Neuer" lies now, and not into row 60.
    f.EditorPart()->CommitEditorText();
    EXPECT_EQ(state_.NoteTable.Cell(state_.CurrentNoteRow, kNoteTitle), "Neuer");
    EXPECT_EQ(state_.NoteTable.Cell(state_.CurrentNoteRow, kNoteText), "nach dem Sortieren");
}

}  // namespace
}  // namespace tq
