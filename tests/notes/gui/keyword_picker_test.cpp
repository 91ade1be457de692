#include "notes/gui/keyword_picker.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "support/find_named.h"

namespace tq {
namespace {

using test::FindNamed;

TEST(KeywordPicker, ShowsItsControlsUnderTheirNamesAndStartsHidden) {
    QWidget page;
    auto* picker = new KeywordPicker(&page);
    EXPECT_EQ(picker->objectName(), "PanelAddKeyword");
    EXPECT_EQ(picker->size(), QSize(260, 420));
    EXPECT_EQ(picker->frameShape(), QFrame::StyledPanel);
    page.show();
    EXPECT_TRUE(picker->isHidden());

    auto* caption = FindNamed<QLabel>(*picker, "Label5");
    EXPECT_EQ(caption->text(), "Schlagwörter (F6)");
    EXPECT_TRUE(caption->font().bold());
    EXPECT_EQ(FindNamed<QLabel>(*picker, "Alles1")->toolTip(), "Suche löschen (alle anzeigen)");
    EXPECT_EQ(FindNamed<QLabel>(*picker, "Image6")->toolTip(), "neues Schlagwort definieren");
    EXPECT_EQ(FindNamed<QLabel>(*picker, "Image8")->toolTip(), "Schlagwort entfernen");
    EXPECT_EQ(FindNamed<QPushButton>(*picker, "Button2")->text(), "OK");
    FindNamed<QLabel>(*picker, "AddKeywordsWeg");
    FindNamed<QLineEdit>(*picker, "frag");
    EXPECT_TRUE(FindNamed<QListWidget>(*picker, "ListeSchlagwoerter")->isSortingEnabled());
}

}  // namespace
}  // namespace tq
