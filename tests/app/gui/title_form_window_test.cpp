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

TEST_F(TitleFormWindowTest, SavedReferenceIsSelectedInTheListAndTheEditorEmptied) {
    TFenster& f = StartEmpty();
    // Changed later than the save's clock, so the new reference is listed second.
    AddReference(1, "Brannock", "2001", "Gezeiten", "", "202701010101");
    f.PanelFeldInhalt->Editor()->SetText(QStringLiteral("Anmerkung der alten Quelle"));
    TFormTiteldaten form(state_, seams_, f.TitleFormSide(), &f);

    form.OpenForNewReference();
    test::FindNamed<QLineEdit>(form, "EingabeAutor")->setText("Kestrin, Harald A");
    test::FindNamed<QLineEdit>(form, "EingabeTitel")->setText("Wege");
    QTest::mouseClick(test::FindNamed<QPushButton>(form, "Button1"), Qt::LeftButton);

    EXPECT_TRUE(form.isHidden());
    EXPECT_EQ(state_.ReferenceTable.Cell(2, kRefTitle), "Wege");
    const int listed = f.SeiteVolltextsuche->CurrentRow();
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(state_.ResultList.Cell(listed, kListKind), "L");
    EXPECT_EQ(state_.ResultList.Cell(listed, kListTableRow), "2");
    EXPECT_TRUE(f.Timer->isActive());
    EXPECT_TRUE(f.PanelFeldInhalt->Editor()->Text().isEmpty());
}

}  // namespace
}  // namespace tq
