/*
 * Checks the main menu bar's captions, their order and object names, and that each item emits only
 * its own signal. Captions flattens the menu tree into one list, so a single comparison covers
 * both order and nesting. The signal test triggers each item in turn while a spy watches every
 * signal.
 */
#include "app/gui/main_menu.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <memory>
#include <vector>

namespace tq {
namespace {

class MainMenuTest : public testing::Test {
  protected:
    // Records a failure naming the action when no child has that object name, but still returns
    // null.
    QAction* Item(const char* name) {
        QAction* action = menu_.findChild<QAction*>(QString::fromUtf8(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    MainMenu menu_;
};

// The captions along the bar and in each menu, a menu's items indented below it.
QStringList Captions(const QList<QAction*>& actions, const QString& indent = {}) {
    // Recurses into each submenu and adds two spaces of indent per level, so the list reads
    // "Datei", then "  Speichern (F5)".
    QStringList captions;
    for (QAction* action : actions) {
        captions << indent + action->text();
        if (action->menu() != nullptr) {
            captions << Captions(action->menu()->actions(), indent + QStringLiteral("  "));
        }
    }
    return captions;
}

TEST_F(MainMenuTest, ShowsItsMenusAndItemsInTheirOrder) {
    EXPECT_EQ(menu_.objectName(), "HauptMenu");
    const QStringList expected = {
        QStringLiteral("Datei"),
        QStringLiteral("  Speichern (F5)"),
        QStringLiteral("Bearbeiten"),
        QStringLiteral("  neue Notiz (F2)"),
        QStringLiteral("  neue Quelle (F3)"),
        QStringLiteral("  Schlagwort (F6)"),
        QStringLiteral("  Querverweis (F9)"),
        QStringLiteral("  Dateiverweis"),
        QStringLiteral("  Fußnote"),
        QStringLiteral("  Programmeinstellungen"),
        QStringLiteral("Ansicht"),
        QStringLiteral("  Volltextsuche"),
        QStringLiteral("  Gliederung"),
        QStringLiteral("  Literaturanhang"),
        QStringLiteral("Hilfe"),
    };
    // Hilfe is a top-level entry with no items listed under it.
    EXPECT_EQ(Captions(menu_.actions()), expected);
    for (const char* name : {"MenuDatei", "MenuBearbeiten", "MenuAnsicht"}) {
        EXPECT_NE(menu_.findChild<QMenu*>(QString::fromUtf8(name)), nullptr) << name;
    }
    // The keys named in the captions are the window's.
    for (QAction* action : menu_.findChildren<QAction*>()) {
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->objectName().toStdString();
    }
}

TEST_F(MainMenuTest, EachItemTellsItsChoice) {
    // The lookups use the object names the menu gives its actions, not their captions, so the two
    // must stay in step.
    const std::pair<const char*, void (MainMenu::*)()> items[] = {
        {"MenuSpeichern", &MainMenu::SaveTriggered},
        {"MenuNeueNotiz", &MainMenu::NewNoteTriggered},
        {"MenuNeueQuelle", &MainMenu::NewReferenceTriggered},
        {"MenuSchlagwort", &MainMenu::KeywordTriggered},
        {"MenuQuerverweis", &MainMenu::CrossReferenceTriggered},
        {"MenuDateiverweis", &MainMenu::FileLinkTriggered},
        {"MenuFussnote", &MainMenu::FootnoteTriggered},
        {"MenuItem8", &MainMenu::SettingsTriggered},
        {"MenuItem2", &MainMenu::FullTextSearchTriggered},
        {"MenuItem3", &MainMenu::OutlineTriggered},
        {"MenuItem4", &MainMenu::BibliographyTriggered},
        {"MenuHilfe", &MainMenu::HelpTriggered},
    };
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto& item : items) {
        spies.push_back(std::make_unique<QSignalSpy>(&menu_, item.second));
    }
    for (size_t i = 0; i < std::size(items); ++i) {
        SCOPED_TRACE(items[i].first);
        Item(items[i].first)->trigger();
        for (size_t j = 0; j < std::size(items); ++j) {
            // Exactly one spy, the triggered item's own, may count a call; clearing all of them
            // after each round keeps the counts at 0 or 1.
            EXPECT_EQ(spies[j]->count(), i == j ? 1 : 0) << items[j].first;
            spies[j]->clear();
        }
    }
}

}  // namespace
}  // namespace tq
