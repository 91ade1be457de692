/*
 * Checks the icon bar: ten clickable image labels, each inside a 44x24 panel that shares its
 * tooltip, laid out along the top or the left side, with a progress strip in the save panel and a
 * hover colour on each panel. Arrange takes a layout from IconBarLayoutFor, and Dock then sizes
 * the bar against the client area, so the tests call them in that order. Each tool reports its
 * click through its own signal, except the footnote's two labels, which share one signal.
 */
#include "app/gui/icon_bar.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "platform/hover_highlight.h"
#include "support/find_named.h"

namespace tq {
namespace {

class IconBarTest : public testing::Test {
  protected:
    // Looks up children by object name anywhere under bar_.
    template <typename Child>
    Child* Find(const char* name) {
        return test::FindNamed<Child>(bar_, name);
    }

    IconBar bar_;
};

TEST_F(IconBarTest, ShowsItsToolsUnderTheirNamesAndHints) {
    EXPECT_EQ(bar_.objectName(), "IconLeiste");
    struct Tool {
        const char* panel;
        const char* image;
        const char* hint;
    };
    const Tool tools[] = {
        {"PanelIconSpeichern", "IconSpeichernKlein", "Speichern (F5)"},
        {"PanelIconNeu", "IconNeuKlein", "neue Notiz (F2/F3)"},
        {"PanelIconSchlagwort", "IconSchlagwortKlein", "Schlagwörter (F6)"},
        {"PanelIconLink", "IconLinkKlein", "Querverweis (F9)"},
        {"PanelIconDateiverweis", "IconDateiVerweisKlein", "Dateiverweise"},
        {"PanelIconFussnote", "LabelIconFussnoteKlein", "Fußnote"},
        {"PanelIconFussnote", "TextIconFussnoteKlein", "Fußnote"},
        {"PanelIconZitat", "IconZitatKlein", "Literaturanhang"},
        {"PanelIconHilfe", "IconHilfeKlein", "Handbuch"},
        {"PanelIconEinstellungen", "IconEinstellungenKlein", "Einstellungen"},
    };
    // The panel and the label carry the same hint, so hovering either one shows it.
    for (const Tool& tool : tools) {
        SCOPED_TRACE(tool.image);
        QFrame* panel = Find<QFrame>(tool.panel);
        QLabel* image = Find<QLabel>(tool.image);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->parentWidget(), panel);
        EXPECT_EQ(panel->parentWidget(), &bar_);
        EXPECT_EQ(panel->size(), QSize(44, 24));
        EXPECT_EQ(panel->toolTip(), QString::fromUtf8(tool.hint));
        EXPECT_EQ(image->toolTip(), QString::fromUtf8(tool.hint));
        EXPECT_EQ(image->cursor().shape(), Qt::PointingHandCursor);
    }
    // The footnote tool is made of two text labels inside one panel, the second drawn in a small
    // 7-point font.
    EXPECT_EQ(Find<QLabel>("LabelIconFussnoteKlein")->text(), "   AB");
    EXPECT_EQ(Find<QLabel>("TextIconFussnoteKlein")->text(), " 1 ");
    EXPECT_EQ(Find<QLabel>("TextIconFussnoteKlein")->font().pointSize(), 7);
    // On a freshly built bar, before any Arrange, the save panel stands at kSavePanelStart.
    EXPECT_EQ(Find<QFrame>("PanelIconSpeichern")->pos(), kSavePanelStart);
}

TEST_F(IconBarTest, DocksOnTopOrOnTheLeftAsTheLayoutSays) {
    const QSize client(1200, 680);
    // With a 1200x680 client area the left layout gives a bar 44 wide at x 10 over the full 680
    // height, with tools stacked from y 15 and 30 pixels apart at first (15, 45).
    bar_.Arrange(IconBarLayoutFor(IconBarSide::kLeft));
    bar_.Dock(client);
    EXPECT_EQ(bar_.Side(), IconBarSide::kLeft);
    EXPECT_EQ(bar_.geometry(), QRect(10, 0, 44, 680));
    EXPECT_EQ(Find<QFrame>("PanelIconSpeichern")->pos(), QPoint(0, 15));
    EXPECT_EQ(Find<QFrame>("PanelIconNeu")->pos(), QPoint(0, 45));
    EXPECT_EQ(Find<QFrame>("PanelIconFussnote")->pos(), QPoint(0, 225));
    EXPECT_EQ(Find<QFrame>("PanelIconEinstellungen")->pos(), QPoint(0, 345));

    // Docked on top, the bar spans the client width and is 40 high; tools sit at y 4, and the
    // first two are 48 pixels apart.
    bar_.Arrange(IconBarLayoutFor(IconBarSide::kTop));
    bar_.Dock(client);
    EXPECT_EQ(bar_.Side(), IconBarSide::kTop);
    EXPECT_EQ(bar_.geometry(), QRect(0, 0, 1200, 40));
    EXPECT_EQ(Find<QFrame>("PanelIconSpeichern")->pos(), QPoint(0, 4));
    EXPECT_EQ(Find<QFrame>("PanelIconNeu")->pos(), QPoint(48, 4));
    EXPECT_EQ(Find<QFrame>("PanelIconEinstellungen")->pos(), QPoint(474, 4));

    // Back to its first place, the save icon leaves the other tools where they stand.
    bar_.Arrange(IconBarLayoutFor(IconBarSide::kLeft));
    // ResetSaveIcon moves only the save panel back to kSavePanelStart; the other panels keep their
    // places from Arrange.
    bar_.ResetSaveIcon();
    EXPECT_EQ(Find<QFrame>("PanelIconSpeichern")->pos(), kSavePanelStart);
    EXPECT_EQ(Find<QFrame>("PanelIconNeu")->pos(), QPoint(0, 45));
}

TEST_F(IconBarTest, UnsavedChangesBarFillsTheSaveIcon) {
    QFrame* progress = Find<QFrame>("PanelProgress");
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->parentWidget()->objectName(), "PanelIconSpeichern");
    EXPECT_EQ(progress->width(), 0);
    // The strip at 10,22 is 4 high and at most 14 wide, scaled by the first value against the
    // second: 1250 of 2500 gives 7, and 9999 of 2500 is capped at the full 14; it is blue while
    // filled.
    bar_.ShowUnsavedChanges(1250, 2500);
    EXPECT_EQ(progress->geometry(), QRect(10, 22, 7, 4));
    EXPECT_EQ(progress->palette().color(QPalette::Window), QColor(0, 0, 255));
    bar_.ShowUnsavedChanges(9999, 2500);
    EXPECT_EQ(progress->geometry(), QRect(10, 22, 14, 4));
    // A value of zero shrinks the strip to width 0 and turns it white.
    bar_.ShowUnsavedChanges(0, 2500);
    EXPECT_EQ(progress->width(), 0);
    EXPECT_EQ(progress->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(IconBarTest, EachToolTellsItsClick) {
    // Pairs each label with the signal its click must emit; both footnote labels map to the same
    // signal.
    const std::pair<const char*, void (IconBar::*)()> clicks[] = {
        {"IconSpeichernKlein", &IconBar::SaveClicked},
        {"IconNeuKlein", &IconBar::NewNoteClicked},
        {"IconSchlagwortKlein", &IconBar::KeywordClicked},
        {"IconLinkKlein", &IconBar::CrossReferenceClicked},
        {"IconDateiVerweisKlein", &IconBar::FileLinkClicked},
        {"LabelIconFussnoteKlein", &IconBar::FootnoteClicked},
        {"TextIconFussnoteKlein", &IconBar::FootnoteClicked},
        {"IconZitatKlein", &IconBar::BibliographyClicked},
        {"IconHilfeKlein", &IconBar::ManualClicked},
        {"IconEinstellungenKlein", &IconBar::SettingsClicked},
    };
    // One spy per row, so the footnote signal is watched by two spies.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto& click : clicks) {
        spies.push_back(std::make_unique<QSignalSpy>(&bar_, click.second));
    }
    for (size_t i = 0; i < std::size(clicks); ++i) {
        SCOPED_TRACE(clicks[i].first);
        QTest::mouseClick(Find<QLabel>(clicks[i].first), Qt::LeftButton);
        for (size_t j = 0; j < std::size(clicks); ++j) {
            // The footnote's word and number are one tool, so both of its spies see the click.
            const int expected = clicks[j].second == clicks[i].second ? 1 : 0;
            EXPECT_EQ(spies[j]->count(), expected) << clicks[j].first;
        }
        // Clearing every spy after each click keeps each count at 0 or 1 for the next click.
        for (auto& spy : spies) {
            spy->clear();
        }
    }
}

TEST_F(IconBarTest, HoverHighlightsTheToolsPanel) {
    QLabel* tool = Find<QLabel>("IconNeuKlein");
    QFrame* panel = Find<QFrame>("PanelIconNeu");
    // Entering a tool label paints its parent panel light grey (CE,CE,CE), and leaving it restores
    // the bar's own window colour.
    DiyButtonEnter(tool);
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0xCE, 0xCE, 0xCE));
    DIYButtonLeave(tool);
    EXPECT_EQ(panel->palette().color(QPalette::Window), bar_.palette().color(QPalette::Window));
}

}  // namespace
}  // namespace tq
