/*
 * Drives the title form of a started window to save a new reference while a note with unsaved
 * typing is shown. It then checks the whole window: the form is hidden, the reference is stored in
 * table row 2, the result list selects it, the refresh countdown runs, the editor is emptied and
 * the typed text is kept in the note table.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/gui/fenster_fixture.h"
#include "platform/rich_text_memo.h"
#include "references/gui/form_titeldaten.h"

namespace tq {
namespace {

using TitleFormWindowTest = test::FensterFixture;

TEST_F(TitleFormWindowTest,
       SavedReferenceIsSelectedInTheListAndTheEditorEmptiedAfterItsNoteIsKept) {
    TFenster& f = StartEmpty();
    // Changed later than the save's clock, so the new reference is not listed first.
    AddReference(1, "Brannock", "2001", "Gezeiten", "", "202701010101");
    AddNote(1, "Kant", "Vernunft", "202401010101");
    f.EditorPart()->ShowNote("Kant");
    // Typed into the note while the form is open.
    f.EditorPart()->Editor()->SetText(QStringLiteral("Vernunft und mehr"));
    // The flag marks the shown text as differing from the stored note; the last check shows that
    // saving the reference kept this text in the note table before the editor was emptied.
    state_.EditorTextChanged = true;
    TFormTiteldaten form(state_, seams_, f.TitleFormSide(), &f);

    form.OpenForNewReference();
    test::FindNamed<QLineEdit>(form, "EingabeAutor")->setText("Kestrin, Harald A");
    test::FindNamed<QLineEdit>(form, "EingabeTitel")->setText("Wege");
    // Button1 acts as the form's save button here: after the click the form is hidden and row 2
    // holds the title.
    QTest::mouseClick(test::FindNamed<QPushButton>(form, "Button1"), Qt::LeftButton);

    EXPECT_TRUE(form.isHidden());
    EXPECT_EQ(state_.ReferenceTable.Cell(2, kRefTitle), "Wege");
    const int listed = f.SearchPart()->CurrentRow();
    EXPECT_GT(listed, 0);
    // Kind "L" and table row "2" tie the selected list row to the reference just saved.
    EXPECT_EQ(state_.ResultList.Cell(listed, kListKind), "L");
    EXPECT_EQ(state_.ResultList.Cell(listed, kListTableRow), "2");
    EXPECT_TRUE(f.RefreshCountdown()->isActive());
    EXPECT_TRUE(f.EditorPart()->Editor()->Text().isEmpty());
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteText), "Vernunft und mehr");
}

}  // namespace
}  // namespace tq
