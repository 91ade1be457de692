/*
 * Drives the title-data form through its fixture the way a user would: clicking buttons, typing
 * keys and pasting clipboard text. Each test then reads the inputs, the reference table, the
 * settings and the fake window's records. Opening for a new reference or for a stored one by id
 * fills the inputs and the edit marker. Speichern writes to the table only when the window allows
 * writing, and then asks the window to show a row. Paste runs clipboard text through the window's
 * importers and fills only the inputs, leaving saving to the user.
 */
#include "references/gui/form_titeldaten.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <utility>

#include "references/gui/form_titeldaten_fixture.h"
#include "storage/reference_database.h"

namespace tq {
namespace {

using FormTiteldatenTest = test::FormTiteldatenFixture;

TEST_F(FormTiteldatenTest, ShowsItsControlsUnderTheirNamesAndCaptions) {
    EXPECT_EQ(form_.objectName(), "FormTiteldaten");
    EXPECT_FALSE(form_.isModal());
    // Looks up each text input by its object name from kTitleInputSpecs. The type is a combo box
    // and is checked separately below.
    for (const TitleInputSpec& spec : kTitleInputSpecs) {
        if (spec.input != kInputTyp) {
            Input(spec.input);
        }
    }
    QStringList types;
    for (int item = 0; item < Typ()->count(); ++item) {
        types << Typ()->itemText(item);
    }
    // The type list holds these five German type names in this order. The box stays editable, so
    // any other type can be typed.
    EXPECT_EQ(types, QStringList({"Buch", "Artikel", "Kapitel", "Sammelband", "Webseite"}));
    EXPECT_TRUE(Typ()->isEditable());
    const std::pair<const char*, const char*> buttons[] = {{"BitBtn2", "Einfügen"},
                                                           {"Button1", "Speichern"},
                                                           {"Button2", "Abbruch"},
                                                           {"Button3", "kopieren"}};
    // A button not found under its name is skipped, so only the captions of buttons that exist are
    // compared.
    for (const auto& [name, caption] : buttons) {
        if (auto* button = Find<QPushButton>(name)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(caption)) << name;
        }
    }
    EXPECT_EQ(Find<QLabel>("Label36")->text(),
              QString::fromUtf8("Syntax der Autorennamen: Kestrin, Harald A; Brannock, Lisette"));
    EXPECT_EQ(Find<QLabel>("Panel22")->text(), "x");
    EXPECT_EQ(Find<QLabel>("CaptionAutoComplete")->text(), "Namen");
    Find<QListWidget>("ListeVorschlagNamen");
    // The suggestion panel starts hidden; the typing tests show it appearing only while a
    // suggestible input is typed into.
    EXPECT_TRUE(Find<QWidget>("PanelAutoComplete")->isHidden());

    // Tab goes through the inputs in the order of the table, then to "Speichern".
    Activate();
    Input(kInputAutor)->setFocus();
    // Starting from the author input, each Tab should reach the input numbered one higher. At
    // kInputTyp that is the type combo box, and after the last input it is the Speichern button.
    for (int input = 1; input <= kTitleInputCount; ++input) {
        QTest::keyClick(form_.focusWidget(), Qt::Key_Tab);
        QWidget* expected = input == kInputTyp          ? static_cast<QWidget*>(Typ())
                            : input == kTitleInputCount ? Find<QWidget>("Button1")
                                                        : Input(static_cast<TitleInput>(input));
        EXPECT_EQ(form_.focusWidget(), expected) << input;
    }
}

// Opening a stored reference first shows that opening for a new one empties every input again.
// Only the type is filled, taken from the letztertyp setting.
TEST_F(FormTiteldatenTest, NewReferenceIsTypedAndSaved) {
    state_.Settings.SetSetting("letztertyp", "Kapitel");
    AddReference(1, "1")[kRefTitle] = "Vorhanden";
    form_.OpenForReference("1");
    form_.OpenForNewReference();
    Activate();
    EXPECT_EQ(form_.windowTitle(), "Titeldaten");
    EXPECT_EQ(form_.EditMarker(), "");
    for (int input = 0; input < kInputTyp; ++input) {
        EXPECT_EQ(Shown(static_cast<TitleInput>(input)), "") << input;
    }
    EXPECT_EQ(Shown(kInputTyp), "Kapitel");
    EXPECT_GE(window_.placed, 1);
    // The year button's caption is the year it fills in, the same value the year-button test
    // expects after a click.
    EXPECT_EQ(Find<QPushButton>("ButtonJahrEintragen")->text(), "2026");
    EXPECT_EQ(form_.focusWidget(), Input(kInputAutor));

    Type(kInputAutor, "Kestrin, Harald A");
    // On saving, the blanks around the year are trimmed while the title keeps its trailing blank,
    // as the checks on the saved row show.
    Type(kInputJahr, " 2020 ");
    Type(kInputTitel, "Wege ");
    Type(kInputZeitschrift, "Nature");
    // Typing a journal into a Kapitel form switches the type to Artikel.
    EXPECT_EQ(Shown(kInputTyp), "Artikel");
    QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);

    EXPECT_TRUE(form_.isHidden());
    // The new reference goes into the first row after the one stored reference and gets id 2.
    const RecordRow& saved = state_.ReferenceTable.Row(2);
    EXPECT_EQ(saved[kRefId], "2");
    EXPECT_EQ(saved[kRefAuthors], "Kestrin, Harald A");
    EXPECT_EQ(saved[kRefYear], "2020");
    EXPECT_EQ(saved[kRefTitle], "Wege ");
    EXPECT_EQ(saved[kRefJournal], "Nature");
    EXPECT_EQ(saved[kRefType], "Artikel");
    // On saving, the first author's surname is also stored as a separate label.
    EXPECT_EQ(saved[kRefFirstAuthorLabel], "Kestrin");
    EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefTitle), "Vorhanden");
    EXPECT_EQ(window_.shownRows, std::vector<int>{2});
    // A new reference, unlike an edited one, also has the window empty its editor.
    EXPECT_EQ(window_.editorsEmptied, 1);
    // The type typed into the form is not the type last chosen.
    EXPECT_EQ(state_.Settings.GetSetting("letztertyp", "Buch"), "Kapitel");
}

// Saving a Sammelband with editors shows one message and moves the editors into the authors. It
// also fills an empty year with o.J. and puts the corrected values back into the inputs before
// storing them in row 1.
TEST_F(FormTiteldatenTest, SaveShowsItsCorrectionsInTheForm) {
    OpenNew();
    Typ()->setEditText("Sammelband");
    Type(kInputTitel, "Handbuch");
    Input(kInputHerausgeber)->setText("Brannock, Lisette");
    QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(seams_.messages,
              std::vector<std::string>{"ganze Sammelbände werden wie Bücher eingegeben"});
    EXPECT_EQ(Shown(kInputAutor), "Brannock, Lisette");
    EXPECT_EQ(Shown(kInputHerausgeber), "");
    EXPECT_EQ(Shown(kInputJahr), "o.J.");
    EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefAuthors), "Brannock, Lisette");
}

TEST_F(FormTiteldatenTest, StoredReferenceIsOpenedAndOnlyItChanges) {
    RecordRow& other = AddReference(1, "3");
    other[kRefTitle] = "Andere";
    RecordRow& reference = AddReference(2, "7");
    reference[kRefAuthors] = "Brannock, Lisette";
    reference[kRefTitle] = "Alt";
    reference[kRefPlace] = "Bern";
    reference[kRefType] = "Buch";
    state_.CurrentReferenceRow = 1;

    // The stored reference is found by its id 7 even when asked for as L7. The window title shows
    // the id, and the edit marker carries it too.
    form_.OpenForReference("L7");
    Activate();
    EXPECT_EQ(form_.windowTitle(), "Titeldaten #7");
    EXPECT_EQ(form_.EditMarker(), "[=7-abc=]");
    EXPECT_EQ(Shown(kInputAutor), "Brannock, Lisette");
    EXPECT_EQ(Shown(kInputOrt), "Bern");
    EXPECT_EQ(Shown(kInputTyp), "Buch");

    Input(kInputTitel)->setText("Neu");
    QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(state_.ReferenceTable.Cell(2, kRefTitle), "Neu");
    EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefTitle), "Andere");
    // Editing writes back into row 2 only: row 1 is untouched, no row 3 is used, and the editor is
    // not emptied.
    EXPECT_FALSE(state_.ReferenceTable.IsUsed(3));
    EXPECT_EQ(window_.shownRows, std::vector<int>{2});
    EXPECT_EQ(window_.editorsEmptied, 0);
}

// With writing refused the form still opens for typing. Speichern then closes it without storing
// or marking anything modified, and shows the current row 4 instead.
TEST_F(FormTiteldatenTest, RefusedLockStoresNothingButClosesAndShowsTheCurrentReference) {
    state_.CurrentReferenceRow = 4;
    window_.mayWrite = false;
    OpenNew();
    Type(kInputAutor, "Kestrin");
    QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_TRUE(form_.isHidden());
    EXPECT_FALSE(state_.ReferenceTable.IsUsed(1));
    EXPECT_FALSE(state_.ReferencesModified);
    EXPECT_EQ(window_.shownRows, std::vector<int>{4});
}

TEST_F(FormTiteldatenTest, CancelAndEscCloseWithoutStoring) {
    // Both ways out are tried on the same form. OpenNew empties the inputs before each round, so
    // the second round starts from blank inputs again.
    for (const bool byEsc : {false, true}) {
        OpenNew();
        Type(kInputAutor, "Kestrin");
        if (byEsc) {
            Press(kInputAutor, Qt::Key_Escape);
        } else {
            QTest::mouseClick(Find<QPushButton>("Button2"), Qt::LeftButton);
        }
        EXPECT_TRUE(form_.isHidden()) << byEsc;
        EXPECT_FALSE(state_.ReferenceTable.IsUsed(1)) << byEsc;
        EXPECT_TRUE(window_.shownRows.empty()) << byEsc;
        // The inputs keep their text until the form is filled again.
        EXPECT_EQ(Shown(kInputAutor), "Kestrin") << byEsc;
    }
}

// Kopieren keeps the source's window title but drops the edit marker, so the next save stores a
// new reference. Pages and ISBN are emptied and the title gets (Kopie). The stored original is not
// touched, either before or after saving.
TEST_F(FormTiteldatenTest, CopyTurnsTheFormIntoANewReference) {
    RecordRow& reference = AddReference(1, "7");
    reference[kRefAuthors] = "Kestrin, Harald A";
    reference[kRefTitle] = "Wege";
    reference[kRefPages] = "1-9";
    reference[kRefIsbn] = "978-3";
    reference[kRefPublisher] = "Hain";
    reference[kRefType] = "Buch";
    form_.OpenForReference("7");
    Activate();
    QTest::mouseClick(Find<QPushButton>("Button3"), Qt::LeftButton);
    EXPECT_EQ(form_.EditMarker(), "");
    EXPECT_EQ(form_.windowTitle(), "Titeldaten #7");
    EXPECT_EQ(Shown(kInputTitel), "Wege (Kopie)");
    EXPECT_EQ(Shown(kInputAutor), "Kestrin, Harald A");
    EXPECT_EQ(Shown(kInputVerlag), "Hain");
    EXPECT_EQ(Shown(kInputSeiten), "");
    EXPECT_EQ(Shown(kInputISBN), "");
    EXPECT_FALSE(state_.ReferenceTable.IsUsed(2));

    QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
    // The copy becomes row 2 with the next id after 7, and the original keeps its ISBN.
    EXPECT_EQ(state_.ReferenceTable.Cell(2, kRefId), "8");
    EXPECT_EQ(state_.ReferenceTable.Cell(2, kRefTitle), "Wege (Kopie)");
    EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefTitle), "Wege");
    EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefIsbn), "978-3");
}

// The button replaces only an empty or two-digit year. A four-digit year is kept and the user is
// told the field is not empty.
TEST_F(FormTiteldatenTest, YearButtonFillsOnlyAShortYear) {
    const struct {
        const char* typed;
        const char* after;
        bool told;
    } cases[] = {{"", "2026", false}, {"98", "2026", false}, {"1999", "1999", true}};
    for (const auto& c : cases) {
        seams_.messages.clear();
        OpenNew();
        Input(kInputJahr)->setText(c.typed);
        QTest::mouseClick(Find<QPushButton>("ButtonJahrEintragen"), Qt::LeftButton);
        EXPECT_EQ(Shown(kInputJahr), c.after) << c.typed;
        EXPECT_EQ(seams_.messages, c.told ? std::vector<std::string>{"Das Feld ist nicht leer"}
                                          : std::vector<std::string>{})
            << c.typed;
    }
}

// Pasting the program's own database bytes of a one-row table reopens the hidden form and fills it
// as a new reference. There is no edit marker, nothing is stored, and no message appears.
TEST_F(FormTiteldatenTest, PasteFillsTheFormFromTheProgramsOwnFormat) {
    ProgramState source;
    source.AllocateTables(10);
    RecordRow& pasted = source.ReferenceTable.Row(1);
    pasted[kRefId] = "40";
    pasted[kRefAuthors] = "Brannock, Lisette";
    pasted[kRefTitle] = "Gezeiten";
    pasted[kRefYear] = "2011";
    pasted[kRefJournal] = "Meer";
    pasted[kRefPlace] = "Kiel";

    OpenNew();
    Input(kInputISBN)->setText("bleibt");
    // Hidden before pasting to show that paste brings the form back.
    form_.hide();
    // ReferenceDatabaseBytes gives the source table in the program's own stored format, which the
    // window's importers read.
    QGuiApplication::clipboard()->setText(QString::fromStdString(ReferenceDatabaseBytes(source)));
    QTest::mouseClick(Find<QPushButton>("BitBtn2"), Qt::LeftButton);
    EXPECT_FALSE(form_.isHidden());
    EXPECT_EQ(Shown(kInputAutor), "Brannock, Lisette");
    EXPECT_EQ(Shown(kInputTitel), "Gezeiten");
    EXPECT_EQ(Shown(kInputJahr), "2011");
    EXPECT_EQ(Shown(kInputZeitschrift), "Meer");
    EXPECT_EQ(Shown(kInputOrt), "Kiel");
    EXPECT_EQ(form_.EditMarker(), "");
    EXPECT_FALSE(state_.ReferenceTable.IsUsed(1));
    EXPECT_TRUE(seams_.messages.empty());

    // Text no importer knows changes nothing.
    QGuiApplication::clipboard()->setText("nur ein Satz");
    QTest::mouseClick(Find<QPushButton>("BitBtn2"), Qt::LeftButton);
    EXPECT_EQ(Shown(kInputAutor), "Brannock, Lisette");
    EXPECT_EQ(Shown(kInputTitel), "Gezeiten");
}

// An RIS record fills the form. AU lines join with "; ", PY keeps only its year, SP and EP join
// into a page range, and TY JOUR becomes Artikel.
TEST_F(FormTiteldatenTest, PasteFillsTheFormFromARisRecord) {
    OpenNew();
    QGuiApplication::clipboard()->setText(
        "TY  - JOUR\r\nAU  - Ahn, Mira\r\nAU  - Berg, Ole\r\nTI  - Gezeitenströme der Nordsee\r\n"
        "PY  - 2019/05/01\r\nJO  - Meer und Küste\r\nVL  - 12\r\nIS  - 3\r\nSP  - 31\r\n"
        "EP  - 49\r\nPB  - Wellen-Verlag\r\nER  - \r\n");
    QTest::mouseClick(Find<QPushButton>("BitBtn2"), Qt::LeftButton);
    const std::pair<TitleInput, std::string> expected[] = {
        {kInputAutor, "Ahn, Mira; Berg, Ole"},
        {kInputTitel, "Gezeitenströme der Nordsee"},
        {kInputJahr, "2019"},
        {kInputZeitschrift, "Meer und Küste"},
        {kInputBand, "12"},
        {kInputNummer, "3"},
        {kInputSeiten, "31-49"},
        {kInputVerlag, "Wellen-Verlag"},
        {kInputTyp, "Artikel"},
    };
    // Each input's label names the failing field in the message.
    for (const auto& [input, value] : expected) {
        EXPECT_EQ(Shown(input), value) << kTitleInputSpecs[input].label;
    }
    EXPECT_EQ(form_.EditMarker(), "");
    EXPECT_TRUE(seams_.messages.empty());
}

// Fields that a record of each format names reach the form's fields.
TEST_F(FormTiteldatenTest, PasteFillsEditorsPublisherIsbnSubtitleAndJournal) {
    struct Case {
        const char* format;
        std::string text;
        std::vector<std::pair<TitleInput, std::string>> expected;
    };
    // MEDLINE's FED lines become the editors. MARC 21's 245 $a and $b split into title and
    // subtitle without the trailing colon, and the author from 100 loses its $d dates and trailing
    // comma. An RIS T2 under JOUR goes to the journal and leaves the edited-volume input empty.
    const std::vector<Case> cases = {
        {"MEDLINE",
         "PMID- 20301295\nTI  - Gezeiten\nDP  - 2010\nFAU - Ahn, Mira\nFED - Kurz, Eva\n"
         "FED - Lang, Udo\nPB  - Wellen-Verlag\n",
         {{kInputHerausgeber, "Kurz, Eva; Lang, Udo"}, {kInputVerlag, "Wellen-Verlag"}}},
        {"MARC 21",
         "001 123\n100 1  $aSmith, John,$d1950-\n245 10$aExplorations :$binto the unknown\n"
         "020 ##$a3-16-148410-X\n",
         {{kInputAutor, "Smith, John"},
          {kInputTitel, "Explorations"},
          {kInputUntertitel, "into the unknown"},
          {kInputISBN, "3-16-148410-X"}}},
        {"RIS",
         "TY  - JOUR\nAU  - Ahn, Mira\nTI  - Gezeiten\nT2  - Meer\nER  - \n",
         {{kInputZeitschrift, "Meer"}, {kInputSammelband, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        OpenNew();
        QGuiApplication::clipboard()->setText(QString::fromStdString(c.text));
        QTest::mouseClick(Find<QPushButton>("BitBtn2"), Qt::LeftButton);
        for (const auto& [input, value] : c.expected) {
            EXPECT_EQ(Shown(input), value) << kTitleInputSpecs[input].label;
        }
    }
}

// An older program may offer its text as Windows-1252 bytes, which the toolkit cannot decode.
TEST_F(FormTiteldatenTest, PasteReadsWindows1252BytesOfTheClipboard) {
    OpenNew();
    // The mime data carries only raw text/plain bytes, so the form has to read them itself. The
    // clipboard takes ownership of the object passed to setMimeData.
    auto* offered = new QMimeData;
    offered->setData(QStringLiteral("text/plain"),
                     QByteArray("TY  - BOOK\r\nAU  - M\xFCller, J\xF6rg\r\nTI  - Stra\xDF"
                                "e\r\nER  - \r\n"));
    QGuiApplication::clipboard()->setMimeData(offered);
    QTest::mouseClick(Find<QPushButton>("BitBtn2"), Qt::LeftButton);
    // The expected values are the same letters as UTF-8 bytes.
    EXPECT_EQ(Shown(kInputAutor), "M\xC3\xBCller, J\xC3\xB6rg");
    EXPECT_EQ(Shown(kInputTitel),
              "Stra\xC3\x9F"
              "e");
}

// Typing into the type box's line edit stores the type in the letztertyp setting at once, and the
// next new reference starts with it.
TEST_F(FormTiteldatenTest, TypeChosenByTheUserIsRemembered) {
    OpenNew();
    Typ()->setFocus();
    // With the preset type selected, the typed text replaces it rather than extending it.
    Typ()->lineEdit()->selectAll();
    QTest::keyClicks(Typ()->lineEdit(), "Webseite");
    EXPECT_EQ(state_.Settings.GetSetting("letztertyp", "Buch"), "Webseite");
    form_.OpenForNewReference();
    EXPECT_EQ(Shown(kInputTyp), "Webseite");
}

}  // namespace
}  // namespace tq
