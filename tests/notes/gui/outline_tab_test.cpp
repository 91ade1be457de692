#include "notes/gui/outline_tab.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include "support/find_named.h"

namespace tq {
namespace {

class OutlineTabTest : public testing::Test {
  protected:
    template <typename Child>
    Child* Find(const char* name) {
        return test::FindNamed<Child>(tab_, name);
    }

    QTreeWidget* Tree() { return Find<QTreeWidget>("Gliederung"); }

    OutlineTab tab_;
};

TEST_F(OutlineTabTest, ShowsItsControlsUnderTheirNames) {
    EXPECT_EQ(tab_.objectName(), "SeiteGliederung");
    Find<QFrame>("PanelGliederungIcons");
    Find<QComboBox>("ComboBox1");
    for (const char* name : {"ImageNachOben", "ImageNachUnten", "Image2", "Image7",
                             "IconHerausnehmen1", "IconHerausnehmen", "IconHerausnehmen2"}) {
        Find<QLabel>(name);
    }
    const std::pair<const char*, const char*> captions[] = {
        {"AnzahlGliederungItems", ""},
        {"CaptionSeiteGliedern", "Notiz gliedern"},
        {"LabelHerausnehmen", "Notiz herausnehmen"},
        {"LabelHerausnehmen1", "Drucken"},
    };
    for (const auto& [name, caption] : captions) {
        if (QLabel* label = Find<QLabel>(name)) {
            EXPECT_EQ(label->text(), QString::fromUtf8(caption)) << name;
        }
    }
    const std::pair<const char*, const char*> levels[] = {
        {"ButtonGliederungLevel1", "1"},
        {"ButtonGliederungLevel2", "2"},
        {"ButtonGliederungLevel3", "3"},
        {"ButtonGliederungLevelAll", "..."},
    };
    for (const auto& [name, caption] : levels) {
        if (QPushButton* level = Find<QPushButton>(name)) {
            EXPECT_EQ(level->text(), QString::fromUtf8(caption)) << name;
            EXPECT_EQ(level->width(), 28) << name;
        }
    }
    QTreeWidget* tree = Tree();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->isHeaderHidden());
    EXPECT_EQ(tree->indentation(), 20);
    EXPECT_EQ(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(OutlineTabTest, TheTreeTakesTheListFontSize) {
    tab_.SetListFontSize(13);
    EXPECT_EQ(Tree()->font().pointSize(), 13);
    tab_.SetListFontSize(8);
    EXPECT_EQ(Tree()->font().pointSize(), 8);
}

TEST_F(OutlineTabTest, OnlyNodesOfTheShownNoteStaySelected) {
    QTreeWidget* tree = Tree();
    ASSERT_NE(tree, nullptr);
    tree->setSelectionMode(QAbstractItemView::MultiSelection);
    auto* chapter = new QTreeWidgetItem(tree, {QStringLiteral("Vernunft")});
    auto* section = new QTreeWidgetItem(chapter, {QStringLiteral("Vernunft und Erfahrung")});
    auto* other = new QTreeWidgetItem(tree, {QStringLiteral("Methode")});
    auto* unselected = new QTreeWidgetItem(tree, {QStringLiteral("Vernunft, zweiter Teil")});
    chapter->setExpanded(true);
    for (QTreeWidgetItem* node : {chapter, section, other}) {
        node->setSelected(true);
    }

    tab_.DeselectNodesNotStartingWith(QStringLiteral("Vernunft"));
    EXPECT_TRUE(chapter->isSelected());
    EXPECT_TRUE(section->isSelected());
    EXPECT_FALSE(other->isSelected());
    EXPECT_FALSE(unselected->isSelected());

    // The comparison is case-sensitive, and every node starts with an empty title.
    tab_.DeselectNodesNotStartingWith(QStringLiteral("vernunft"));
    EXPECT_FALSE(chapter->isSelected());
    EXPECT_FALSE(section->isSelected());
    section->setSelected(true);
    tab_.DeselectNodesNotStartingWith(QString());
    EXPECT_TRUE(section->isSelected());
}

TEST_F(OutlineTabTest, TheSelectionTurnsGreyWhenTheListTakesTheClick) {
    const QColor before = Tree()->palette().color(QPalette::Highlight);
    tab_.GreySelection();
    EXPECT_EQ(Tree()->palette().color(QPalette::Highlight), QColor(0x80, 0x80, 0x80));
    EXPECT_NE(before, QColor(0x80, 0x80, 0x80));
}

TEST_F(OutlineTabTest, HoveringAToolGreysTheToolsPanel) {
    QFrame* tools = Find<QFrame>("PanelGliederungIcons");
    ASSERT_NE(tools, nullptr);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(Find<QLabel>("CaptionSeiteGliedern"), &enter);
    EXPECT_EQ(tools->palette().color(QPalette::Window), QColor(0xCE, 0xCE, 0xCE));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(Find<QLabel>("CaptionSeiteGliedern"), &leave);
    EXPECT_EQ(tools->palette().color(QPalette::Window), tab_.palette().color(QPalette::Window));
    // The level buttons are no such tools.
    QCoreApplication::sendEvent(Find<QPushButton>("ButtonGliederungLevel1"), &enter);
    EXPECT_EQ(tools->palette().color(QPalette::Window), tab_.palette().color(QPalette::Window));
}

}  // namespace
}  // namespace tq
