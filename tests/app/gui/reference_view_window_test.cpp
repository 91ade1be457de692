#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/gui/fenster_fixture.h"
#include "app/gui/settings_page.h"
#include "notes/gui/note_editor_panel.h"
#include "platform/rich_text_memo.h"
#include "platform/string_grid.h"
#include "references/gui/form_titeldaten.h"
#include "references/gui/style_page.h"

namespace tq {
namespace {

// A started window with a note, two references in the style's article template, and the note
// and the second reference linking to the first.
class ReferenceViewWindowTest : public test::FensterFixture {
  protected:
    TFenster& StartWithReferences() {
        TFenster& f = StartEmpty();
        state_.StyleTable.Option(kNamensFormat) = "Kestrin, Harald A.";
        state_.StyleTable.Cell(kBookTemplate, kTemplateField, 1) = "Autor";
        state_.StyleTable.Cell(kBookTemplate, kTemplateTextAfter, 1) = ": ";
        state_.StyleTable.Cell(kBookTemplate, kTemplateField, 2) = "Titel";
        AddNote(1, "Lektüre", "siehe ref://12_Rawls", "202401010101");
        AddReference(12, "Rawls", "1971", "A Theory of Justice", "Gerechtigkeit als Fairness",
                     "202403010101");
        state_.ReferenceTable.Cell(12, kRefAuthors) = "Rawls, John";
        state_.ReferenceTable.Cell(12, kRefCreated) = "01.02.2024";
        state_.ReferenceTable.Cell(12, kRefEditSessions) = "123456";
        AddReference(13, "van Parijs", "1995", "Real Freedom", "vgl. ref://12-", "202402010101");
        f.SearchPart()->AlleAnzeigenClick();
        return f;
    }
};

// The reference is shown with its annotation, heading, dates and citation; its key for LaTeX
// and the items that link to it are ready, and a count that cannot be one is kept as "1".
TEST_F(ReferenceViewWindowTest, AReferenceIsShownWithItsCitationAndItsLinks) {
    TFenster& f = StartWithReferences();
    state_.CurrentReferenceId = "12";
    f.EditorPart()->ShowReference("ref://12_Rawls");

    EXPECT_EQ(state_.CurrentReferenceRow, 12);
    EXPECT_EQ(state_.CurrentItemKey, "12");
    EXPECT_EQ(f.EditorPart()->Editor()->Text(), "Gerechtigkeit als Fairness");
    EXPECT_EQ(test::FindNamed<QLineEdit>(*f.EditorPart(), "LabelTitel")->text().toStdString(),
              state_.CurrentItemTitle);
    // Shortened to the width of the title panel, it keeps its beginning.
    EXPECT_EQ(state_.CurrentItemTitle.rfind("Rawls", 0), 0U) << state_.CurrentItemTitle;
    EXPECT_EQ(test::FindNamed<QLabel>(*f.EditorPart(), "LabelVollzitat")->text(),
              "Rawls, John: A Theory of Justice");
    EXPECT_EQ(test::FindNamed<QLabel>(*f.EditorPart(), "LabelErstelltAm")->text(), "01.02.2024");
    EXPECT_EQ(state_.ReferenceTable.Cell(12, kRefEditSessions), "1");
    EXPECT_FALSE(state_.ReferencesModified);
    EXPECT_EQ(state_.CiteKey, "\\cite{Rawls1971-12}");
    EXPECT_EQ(state_.BacklinkTable[1].link, "note://1 Lektüre");
    EXPECT_EQ(state_.BacklinkTable[2].link, "ref://13 van Parijs (1995) Real Freedom");
    EXPECT_FALSE(f.EditorPart()->Editor()->HasReadOnlyReason(ReadOnlyReason::kNoCurrentRecord));

    // The copy icon puts the citation on the clipboard, with a notice of a second.
    QTest::mouseClick(test::FindNamed<QLabel>(*f.EditorPart(), "IconPictureZitat"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Rawls, John: A Theory of Justice");
    ASSERT_FALSE(seams_.timedMessages.empty());
    EXPECT_EQ(seams_.timedMessages.back(), "Zitat in die Zwischenablage kopiert");
}

// Texts the user typed are shown as typed, also where they look like HTML: in the citation above
// the annotation and in every other label of the window that shows them.
TEST_F(ReferenceViewWindowTest, UserTextsInLabelsAreShownAsTyped) {
    TFenster& f = StartWithReferences();
    const std::string title = "Notes on <b>Quindles</b> &lt;draft&gt;";
    state_.ReferenceTable.Cell(12, kRefTitle) = title;
    state_.StyleTable.Cell(kArticleTemplate, kTemplateTextBefore, 1) = "<i>Aufsatz</i> ";
    state_.StyleTable.Cell(kArticleTemplate, kTemplateField, 1) = "Titel";
    state_.Settings.SetSetting("tqstyle", "<u>Stil</u>.tqstyle");
    f.StylePart()->StyleSeiteShow();
    f.StylePart()->ShowManuscriptFile(QStringLiteral("<b>Arbeit</b>.rtf"));
    state_.CurrentReferenceId = "12";
    f.EditorPart()->ShowReference("ref://12");

    auto* citation = test::FindNamed<QLabel>(*f.EditorPart(), "LabelVollzitat");
    EXPECT_EQ(citation->text().toStdString(), "Rawls, John: " + title);
    int shown = 0;
    for (const QLabel* label : f.findChildren<QLabel*>()) {
        const QString text = label->text();
        if (!text.contains(QStringLiteral("</"))) {
            continue;
        }
        ++shown;
        const bool asTyped = label->textFormat() == Qt::PlainText ||
                             (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
        EXPECT_TRUE(asTyped) << label->objectName().toStdString() << ": " << text.toStdString();
    }
    // The citation, the style's name, its quick preview and the manuscript's name.
    EXPECT_EQ(shown, 4);
}

// An id no reference has makes no other reference current: nothing is shown and nothing can be
// typed into a reference not shown.
TEST_F(ReferenceViewWindowTest, AnUnknownIdShowsNothingWritable) {
    TFenster& f = StartWithReferences();
    f.EditorPart()->ShowReference("12");
    f.EditorPart()->ShowReference("99");
    EXPECT_EQ(state_.CurrentReferenceRow, 12);
    EXPECT_TRUE(state_.CurrentItemKey.empty());
    EXPECT_TRUE(f.EditorPart()->Editor()->Text().isEmpty());
    EXPECT_TRUE(f.EditorPart()->Editor()->HasReadOnlyReason(ReadOnlyReason::kNoCurrentRecord));
    EXPECT_TRUE(state_.BacklinkTable[1].link.empty());
}

// Typing into a shown reference's annotation stores it in that reference when committed.
TEST_F(ReferenceViewWindowTest, TheAnnotationTypedIsStoredInTheReference) {
    TFenster& f = StartWithReferences();
    state_.CurrentReferenceId = "12";
    f.EditorPart()->ShowReference("12");
    f.EditorPart()->Editor()->SetText(QStringLiteral("Neue Anmerkung"));
    f.EditorPart()->CommitEditorText();
    EXPECT_EQ(state_.ReferenceTable.Cell(12, kRefAnnotation), "Neue Anmerkung");
    EXPECT_EQ(state_.ReferenceTable.Cell(13, kRefAnnotation), "vgl. ref://12-");
}

// The menu, the settings page's "eine Quelle" and F3 open the form for a new reference; a click on
// the shown reference's heading opens it for that reference.
TEST_F(ReferenceViewWindowTest, TheEntriesOpenTheTitleDataForm) {
    TFenster& f = StartWithReferences();
    TFormTiteldaten form(state_, seams_, f.TitleFormSide(), &f);
    f.SetCompanionForms({nullptr, nullptr, nullptr, &form});

    const std::function<void()> entries[] = {
        [&] { test::MenuItem(f, "MenuNeueQuelle")->trigger(); },
        [&] { test::FindNamed<QPushButton>(*f.SettingsPart(), "Button5")->click(); },
        [&] {
            f.show();
            test::SuchEingabeOf(f)->setFocus();
            QTest::keyClick(test::SuchEingabeOf(f), Qt::Key_F3);
        },
    };
    for (const auto& open : entries) {
        form.hide();
        state_.ReferencesModified = false;
        open();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.windowTitle(), "Titeldaten");
        EXPECT_TRUE(form.EditMarker().empty());
        EXPECT_TRUE(state_.ReferencesModified);
    }

    form.hide();
    state_.CurrentReferenceId = "12";
    f.EditorPart()->ShowReference("12");
    QTest::mouseClick(test::FindNamed<QLineEdit>(*f.EditorPart(), "LabelTitel"), Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), "Titeldaten #12");
    EXPECT_EQ(form.EditMarker(), "[=12-abc=]");
}

}  // namespace
}  // namespace tq
