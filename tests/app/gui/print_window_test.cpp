/*
 * Checks printing from the settings page's Start button, which writes output.rtf in the data
 * folder, opens it and returns to the main page. It also covers the question before a long list
 * and the presets of the print options. Find looks up controls on the settings page by object
 * name. Print shows that page before clicking, as a user would.
 */
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <deque>
#include <string>
#include <vector>

#include "app/gui/fenster_fixture.h"
#include "app/gui/settings_page.h"
#include "notes/gui/outline_tab.h"
#include "platform/rich_text_memo.h"

namespace tq {
namespace {

class PrintWindowTest : public test::FensterFixture {
  protected:
    template <typename Control>
    Control* Find(TFenster& f, const char* name) {
        return test::FindNamed<Control>(*f.SettingsPart(), name);
    }

    // The print tab's "Start", from the settings page.
    void Print(TFenster& f) {
        f.Pages()->setCurrentWidget(f.SettingsPart());
        Find<QPushButton>(f, "Button4")->click();
    }

    std::string Output() const { return ReadWholeFile(state_.DataFolder + "output.rtf"); }
};

TEST_F(PrintWindowTest, StartPrintsTheShownNoteAsTheEditorHoldsItAndOpensIt) {
    TFenster& f = StartEmpty();
    AddNote(1, "Grüße", "alt", "202401010101");
    ShowListed(f, "Grüße");
    // Typed but not yet committed.
    f.EditorPart()->Editor()->SetText(QStringLiteral("Grüße {x}\nEnde"));

    // The print takes the editor's uncommitted text, while the note table keeps "alt".
    Print(f);
    // The title is bold, non-ASCII letters come out as \' escapes, and braces are backslashed.
    // Each line becomes a \par line ending in CRLF.
    EXPECT_EQ(Output(),
              "{\\rtf1\\ansi \r\n\\par {\\b Gr\\'fc\\'dfe}\r\n\\par \r\n\\par Gr\\'fc\\'dfe "
              "\\{x\\}\r\n\\par Ende\r\n\\par \r\n\\par \r\n\\par }\r\n");
    EXPECT_EQ(seams_.opened, std::vector<std::string>{state_.DataFolder + "output.rtf"});
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteText), "alt");
    EXPECT_EQ(f.Pages()->currentWidget(), f.MainPage());
}

TEST_F(PrintWindowTest, ALongListIsPrintedOnlyAfterTheQuestion) {
    TFenster& f = StartEmpty();
    for (int row = 1; row <= 102; ++row) {
        AddNote(row, "Notiz " + std::to_string(row), "Text", "202401010101");
    }
    Find<QRadioButton>(f, "OptionAlleSeiten")->setChecked(true);
    struct Case {
        int listed;
        std::deque<int> answers;
        bool asked;
        bool printed;
    };
    // 101 listed notes print without a question, while 102 ask; answer 0 and no answer both
    // refuse, and answer 1 prints.
    const Case cases[] = {
        {101, {}, false, true},
        {102, {}, true, false},  // closed without a choice: "nein"
        {102, {0}, true, false},
        {102, {1}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.listed) + " rows, " + std::to_string(c.answers.size()));
        // Blanking note 102's number keeps it out of the list, giving the 101-row case.
        state_.NoteTable.Row(102)[kNoteNumber] = c.listed == 102 ? "102" : "";
        f.SearchPart()->AlleAnzeigenClick();
        ASSERT_EQ(f.SearchPart()->ListRowCount(), c.listed);
        // The old output is removed, so FileExists shows whether this case printed.
        QFile::remove(QString::fromStdString(state_.DataFolder + "output.rtf"));
        seams_.buttonQuestions.clear();
        seams_.buttonAnswers = c.answers;
        seams_.opened.clear();

        Print(f);
        EXPECT_EQ(!seams_.buttonQuestions.empty(), c.asked);
        if (c.asked) {
            const test::FakeSeams::ButtonQuestion& question = seams_.buttonQuestions.back();
            EXPECT_EQ(question.caption, "Achtung");
            EXPECT_EQ(question.text,
                      "Sie sind im Begriff, sehr viele Seiten zu drucken. Wollen Sie das wirklich");
            EXPECT_EQ(question.buttons, (std::vector<std::string>{"nein", "ja"}));
        }
        EXPECT_EQ(FileExists(state_.DataFolder + "output.rtf"), c.printed);
        EXPECT_EQ(seams_.opened.size(), c.printed ? 1U : 0U);
        // With 101 notes that is 2 + 5 × 101 = 507 lines.
        if (c.printed) {
            // Every listed note: heading, empty line, its text line and two empty lines.
            EXPECT_EQ(ReadTextLines(state_.DataFolder + "output.rtf").size(),
                      2U + 5U * static_cast<size_t>(c.listed));
        }
        // Asked or not, printed or not, the main page comes back.
        EXPECT_EQ(f.Pages()->currentWidget(), f.MainPage());
    }
}

TEST_F(PrintWindowTest, MovingBetweenSettingsTabsPresetsThePrintOptionsFromTheMainPagesTab) {
    TFenster& f = StartEmpty();
    auto* tabs = Find<QTabWidget>(f, "RegisterOptionen");
    QWidget* printTab = Find<QWidget>(f, "SeiteOptionenDrucken");
    const char* const boxes[] = {"OptionNotizenDrucken", "OptionLiteraturDrucken",
                                 "OptionAnmerkungenDrucken"};
    struct Case {
        QWidget* searchPage;
        const char* chosen;
    };
    const Case cases[] = {
        {f.OutlinePart(), "OptionGliederungDrucken"},
        {f.SearchPart(), "OptionEineSeiteDrucken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        f.SearchTabs()->setCurrentWidget(c.searchPage);
        // The print options are first set away from any preset, and the options tabs left at index
        // 0. So moving onto the print tab must set the outline or single-page option and tick all
        // three boxes again.
        Find<QRadioButton>(f, "OptionAlleSeiten")->setChecked(true);
        for (const char* box : boxes) {
            Find<QCheckBox>(f, box)->setChecked(false);
        }
        tabs->setCurrentIndex(0);
        tabs->setCurrentWidget(printTab);
        EXPECT_TRUE(Find<QRadioButton>(f, c.chosen)->isChecked());
        for (const char* box : boxes) {
            EXPECT_TRUE(Find<QCheckBox>(f, box)->isChecked()) << box;
        }
    }
}

}  // namespace
}  // namespace tq
