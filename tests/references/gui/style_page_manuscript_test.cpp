#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "base/shell_open.h"
#include "references/gui/style_page_fixture.h"
#include "storage/text_file.h"
#include "support/made_file.h"
#include "support/unwritable_files.h"

namespace tq {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kUmlautWarning =
    "Der Dateiname enthält Umlaute. Das kann zu Problemen führen";
constexpr const char* kMissing = "Die Manuskriptdatei existiert nicht.";

class StylePageManuscriptTest : public test::StylePageFixture {
  protected:
    StylePageManuscriptTest() {
        state_.AllocateTables(5);
        RecordTable& references = state_.ReferenceTable;
        references.Cell(2, kRefId) = "12";
        references.Cell(2, kRefAuthors) = "Müller, Harald A.";
        references.Cell(2, kRefYear) = "1970";
        references.Cell(2, kRefFirstAuthorLabel) = "Müller";
        references.Cell(2, kRefTitle) = "Quindles";
        state_.StyleTable.Option(kQuellenHinweisTyp) = "(Kestrin 1970)";
    }

    void Click(const char* name) { QTest::mouseClick(Find<QLabel>(name), Qt::LeftButton); }
    std::string InFolder(const std::string& name) const { return folder_.Path() + name; }
    void ChooseManuscript(const std::string& path) {
        state_.Settings.SetSetting("Manuskriptdatei", path);
    }
};

// "Auswahl" starts in the data folder, names the chosen file and keeps it in both settings; a
// cancelled dialog leaves the manuscript chosen before.
TEST_F(StylePageManuscriptTest, ChoosingTakesThePickedFileAndCancellingKeepsTheOld) {
    seams_.pickedFile.file = "/daten/texte/Arbeit.lyx";
    Click("Label77");
    ASSERT_EQ(seams_.fileDialogs.size(), 1U);
    EXPECT_EQ(seams_.fileDialogs[0].second, state_.DataFolder);
    EXPECT_EQ(Find<QLabel>("LabelOriginaldatei")->text(), "Manuskript: Arbeit.lyx");
    EXPECT_EQ(state_.Settings.GetSetting("Manuskriptdatei", ""), "/daten/texte/Arbeit.lyx");
    EXPECT_EQ(state_.Settings.GetSetting("letztesmanuskript", ""), "/daten/texte/Arbeit.lyx");

    seams_.pickedFile.file.reset();
    Click("Image16");
    EXPECT_EQ(seams_.fileDialogs.size(), 2U);
    EXPECT_EQ(Find<QLabel>("LabelOriginaldatei")->text(), "Manuskript: Arbeit.lyx");
    EXPECT_EQ(state_.Settings.GetSetting("Manuskriptdatei", ""), "/daten/texte/Arbeit.lyx");
}

// "Bearbeiten" hands only a manuscript that exists and is RTF, LyX or TeX to the desktop.
TEST_F(StylePageManuscriptTest, EditingOpensOnlyAnExistingManuscriptOfItsThreeFormats) {
    struct Case {
        std::string name;
        bool made;
        bool opened;
    };
    const Case cases[] = {
        {"Arbeit.TEX", true, true},  {"Arbeit.rtf", true, true},  {"Werkzeug.sh", true, false},
        {"Arbeit.exe", true, false}, {"Fehlt.rtf", false, false},
    };
    for (const Case& c : cases) {
        seams_.opened.clear();
        seams_.messages.clear();
        const std::string path = InFolder(c.name);
        if (c.made) {
            test::MakeFile(QString::fromStdString(path));
        }
        ChooseManuscript(path);
        Click("Label96");
        if (c.opened) {
            EXPECT_THAT(seams_.opened, ElementsAre(path)) << c.name;
            EXPECT_THAT(seams_.messages, IsEmpty()) << c.name;
        } else {
            EXPECT_THAT(seams_.opened, IsEmpty()) << c.name;
            ASSERT_EQ(seams_.messages.size(), 1U) << c.name;
            EXPECT_NE(seams_.messages[0].find(path), std::string::npos) << c.name;
        }
    }
    EXPECT_EQ(seams_.messages.back(),
              "Die Manuskriptdatei " + InFolder("Fehlt.rtf") + " existiert nicht.");
}

// The compile replaces the mark by its citation, keeps a foreign bracket, writes the appendix,
// opens both, and the progress bar moves while it works and is gone afterwards.
TEST_F(StylePageManuscriptTest, CompilingWritesBothOutputsAndMovesTheProgressBar) {
    struct Case {
        std::string name;
        std::string before;
        std::string after;
        std::string compiled;
        bool warned;
    };
    const Case cases[] = {
        {"Arbeit.rtf", "{\\rtf1 Wie gezeigt [=12-Mueller (1970)=] und [Anm.]\\par }",
         "{\\rtf1 Wie gezeigt (M\\'fcller 1970) und [Anm.]\\par }", "Arbeit_compiled.rtf", false},
        {"Übung.tex", "Wie gezeigt [=12#45-Mueller (1970)=] und [Anm.]\n",
         "Wie gezeigt (Müller 1970, 45) und [Anm.]\n", "Übung_compiled.tex", true},
    };
    for (const Case& c : cases) {
        seams_.messages.clear();
        seams_.opened.clear();
        seams_.busyCursor.clear();
        const std::string path = InFolder(c.name);
        test::MakeFile(QString::fromStdString(path), QByteArray::fromStdString(c.before));
        ChooseManuscript(path);
        auto* bar = Find<QProgressBar>("Fortschritt");
        std::vector<int> shown;
        const QMetaObject::Connection watch = QObject::connect(
            bar, &QProgressBar::valueChanged, [&shown](int value) { shown.push_back(value); });

        Click("Label78");
        QObject::disconnect(watch);

        const std::string compiledPath = InFolder(c.compiled);
        const std::string appendixPath =
            compiledPath.substr(0, compiledPath.size() - 13) + "_appendix.rtf";
        ASSERT_TRUE(FileExists(compiledPath)) << c.name;
        EXPECT_EQ(ReadWholeFile(compiledPath), c.after) << c.name;
        const std::vector<std::string> appendix = ReadTextLines(appendixPath);
        ASSERT_EQ(appendix.size(), 3U) << c.name;
        EXPECT_EQ(appendix.front(), "{\\rtf1\\ansi ");
        EXPECT_EQ(appendix[1].substr(0, 5), "\\par ");
        EXPECT_EQ(appendix.back(), "\\par }");
        EXPECT_THAT(seams_.opened, ElementsAre(compiledPath, appendixPath)) << c.name;
        EXPECT_EQ(seams_.messages,
                  c.warned ? std::vector<std::string>{kUmlautWarning} : std::vector<std::string>{})
            << c.name;

        ASSERT_FALSE(shown.empty()) << c.name;
        EXPECT_EQ(shown.front(), 1) << c.name;
        EXPECT_GT(*std::max_element(shown.begin(), shown.end()), 1) << c.name;
        EXPECT_TRUE(bar->isHidden()) << c.name;
        EXPECT_THAT(seams_.busyCursor, ElementsAre(true, false)) << c.name;
    }
}

// Where the desktop has no program for a file the page hands it, the user is told which file
// could not be opened, as with every other document the program opens.
TEST_F(StylePageManuscriptTest, AFileNoProgramOpensIsToldByEachCommand) {
    const std::string manuscript = InFolder("Arbeit.rtf");
    test::MakeFile(QString::fromStdString(manuscript), "{\\rtf1 [=12-Mueller (1970)=]\\par }");
    ChooseManuscript(manuscript);
    state_.ReferenceTable.Cell(2, kRefType) = "Buch";
    state_.StyleTable.Cell(kBookTemplate, kTemplateField, 1) = "Titel";
    struct Case {
        const char* button;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"Label96", {manuscript}},
        {"Label78", {InFolder("Arbeit_compiled.rtf"), InFolder("Arbeit_appendix.rtf")}},
        {"Image28", {InFolder("appendix.rtf")}},
    };
    seams_.openSucceeds = false;
    for (const Case& c : cases) {
        seams_.messages.clear();
        seams_.opened.clear();
        Click(c.button);
        EXPECT_EQ(seams_.opened, c.files) << c.button;
        std::vector<std::string> told;
        for (const std::string& file : c.files) {
            told.push_back(CannotOpenMessage(file));
        }
        EXPECT_EQ(seams_.messages, told) << c.button;
    }
}

// A manuscript that is not there is told (after the umlaut warning for its name) and nothing is
// written or shown as busy.
TEST_F(StylePageManuscriptTest, AMissingManuscriptIsToldAndNothingIsWritten) {
    struct Case {
        std::string name;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"Fehlt.rtf", {kMissing}},
        {"ÄRGER.rtf", {kUmlautWarning, kMissing}},
    };
    for (const Case& c : cases) {
        seams_.messages.clear();
        ChooseManuscript(InFolder(c.name));
        Click("Image17");
        EXPECT_EQ(seams_.messages, c.messages) << c.name;
        EXPECT_FALSE(FileExists(InFolder(c.name.substr(0, c.name.size() - 4) + "_compiled.rtf")));
        EXPECT_FALSE(FileExists(InFolder(c.name.substr(0, c.name.size() - 4) + "_appendix.rtf")));
    }
    EXPECT_THAT(seams_.busyCursor, IsEmpty());
    EXPECT_THAT(seams_.opened, IsEmpty());
    EXPECT_TRUE(Find<QProgressBar>("Fortschritt")->isHidden());
}

// A manuscript of another type, named by a possibly shared settings file, is neither compiled
// nor is any copy of it written or opened.
TEST_F(StylePageManuscriptTest, AManuscriptOfAnotherTypeIsNotCompiled) {
    const std::string script = InFolder("Skript.sh");
    WriteFileAtomically(script, "echo [=1-Kestrin (1970)=]\n");
    ChooseManuscript(script);
    Click("Image17");
    ASSERT_EQ(seams_.messages.size(), 1U);
    EXPECT_NE(seams_.messages[0].find("ist keine RTF-, LyX- oder TeX-Datei."), std::string::npos);
    EXPECT_FALSE(FileExists(InFolder("Skript_compiled.rtf")));
    EXPECT_FALSE(FileExists(InFolder("Skript_appendix.rtf")));
    EXPECT_THAT(seams_.opened, IsEmpty());
}

// A compiled file that cannot be written is tried once more after a notice, then the error is
// told; nothing is opened, and the cursor and the progress bar are back as before.
TEST_F(StylePageManuscriptTest, AFailedWriteIsTriedAgainAndLeavesTheWindowAsBefore) {
    const std::string path = InFolder("fest/Arbeit.rtf");
    test::MakeFile(QString::fromStdString(path), "{\\rtf1 [=12-Mueller (1970)=]}");
    ChooseManuscript(path);
    {
        const test::UnwritableFolder locked(InFolder("fest"));
        Click("Label78");
    }
    ASSERT_EQ(seams_.messages.size(), 2U);
    EXPECT_EQ(seams_.messages[0], "Einen Moment bitte. Die Datei ist etwas größer.");
    EXPECT_FALSE(FileExists(InFolder("fest/Arbeit_compiled.rtf")));
    EXPECT_FALSE(FileExists(InFolder("fest/Arbeit_appendix.rtf")));
    EXPECT_THAT(seams_.opened, IsEmpty());
    EXPECT_THAT(seams_.busyCursor, ElementsAre(true, false));
    EXPECT_TRUE(Find<QProgressBar>("Fortschritt")->isHidden());
}

// "Fußnote" copies the mark of the shown reference, or its LaTeX citation for a LaTeX
// bibliography, with a notice of a second; while no reference is shown it does nothing.
TEST_F(StylePageManuscriptTest, FootnoteCopiesTheMarkOfTheShownReference) {
    state_.CurrentReferenceRow = 2;
    state_.CiteKey = "\\cite{Müller1970-12}";
    struct Case {
        ViewKind view;
        bool latex;
        std::string copied;  // empty: the clipboard stays as it was
    };
    const Case cases[] = {
        {ViewKind::kReference, false, "[=12-Mueller (1970)=]"},
        {ViewKind::kReference, true, "\\cite{Müller1970-12}"},
        {ViewKind::kNote, false, ""},
        {ViewKind::kNone, true, ""},
    };
    for (const Case& c : cases) {
        seams_.timedMessages.clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        state_.ViewMode = c.view;
        page_.IconPictureQuellenhinweisClick(c.latex);
        if (c.copied.empty()) {
            EXPECT_EQ(QGuiApplication::clipboard()->text(), "vorher");
            EXPECT_THAT(seams_.timedMessages, IsEmpty());
        } else {
            EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.copied);
            EXPECT_THAT(seams_.timedMessages,
                        ElementsAre(c.copied + " in die Zwischenablage kopiert"));
        }
    }
}

TEST_F(StylePageManuscriptTest, TheLongMarkOptionSetsTheFlag) {
    auto* box = Find<QCheckBox>("OptionLangesTMPZitat");
    box->click();
    EXPECT_TRUE(state_.LongCitationMarkFlag);
    box->click();
    EXPECT_FALSE(state_.LongCitationMarkFlag);
}

}  // namespace
}  // namespace tq
