/*
 * Lays out a started main window at 1200x700 with one note listed, once with the icon bar on top
 * and once on the left, and checks that the page fits. No two shown siblings may overlap, one-line
 * labels must show all their text, the list ends just above the details line, the keyword panel
 * makes room, the icon bar avoids the pages and the editor's lowest line stays in view. Shown
 * builds that state, and Settle lets pending events and a forced FormResize run, so geometry is
 * read only after layout.
 */
#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "app/gui/fenster_fixture.h"
#include "app/gui/icon_bar.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/gui/outline_tab.h"
#include "notes/gui/search_tab.h"
#include "platform/string_grid.h"

namespace tq {
namespace {

// What a widget covers in its parent, named so a failure says which widgets clash.
std::string Describe(const QWidget* widget) {
    // Builds the failure text from object name, class and geometry, for example "name(QLabel)
    // 10,20 300x16".
    const QRect r = widget->geometry();
    return widget->objectName().toStdString() + "(" + widget->metaObject()->className() + ") " +
           std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

std::vector<QWidget*> ShownChildren(const QWidget& parent) {
    std::vector<QWidget*> shown;
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden widgets, separate windows and widgets of zero size are left out, since they
        // cannot clash on screen.
        if (child->isVisible() && !child->isWindow() && !child->geometry().isEmpty()) {
            shown.push_back(child);
        }
    }
    return shown;
}

// Every pair of shown siblings below the root, at any depth, lies apart.
void ExpectNoSiblingsOverlap(const QWidget& root) {
    const std::vector<QWidget*> children = ShownChildren(root);
    // Each pair is compared once (j starts past i), then each child's own children are checked the
    // same way; a parent is never compared with its own child.
    for (size_t i = 0; i < children.size(); ++i) {
        for (size_t j = i + 1; j < children.size(); ++j) {
            EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
                << Describe(children[i]) << " overlaps " << Describe(children[j]);
        }
        ExpectNoSiblingsOverlap(*children[i]);
    }
}

// A shown one-line label shows its whole text.
void ExpectLabelsShowTheirText(const QWidget& root) {
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        // Only shown, plain, one-line labels with text are measured: wrapped text may take more
        // lines, rich text is not plain text width, and hidden or empty labels show nothing.
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty() ||
            label->textFormat() == Qt::RichText) {
            continue;
        }
        // The text's width in the label's font must fit the contents rect, which leaves out
        // margins and frame.
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
        EXPECT_LE(needed, label->contentsRect().width())
            << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
    }
}

// Each test runs with the icon bar on top and on the left.
class MainPageFitTest : public test::FensterFixture,
                        public testing::WithParamInterface<IconBarSide> {
  protected:
    TFenster& Shown() {
        TFenster& f = StartEmpty();
        f.SetIconBarPosition(GetParam());
        // The note added next carries this keyword, so the editor has a keyword line to show.
        state_.KeywordList = {"#kant#"};
        AddNote(60, "Vernunft und Erfahrung", "Kant fragt nach Urteilen a priori. #kant#",
                "202612101000");
        // Sizing the window before showing it fixes the 1200x700 size that every expectation is
        // measured against.
        f.resize(1200, 700);
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        Settle(f);
        ShowListed(f, "Vernunft und Erfahrung");
        Settle(f);
        return f;
    }

    static void Settle(TFenster& f) {
        // The first processEvents runs pending show and layout events, FormResize lays the page
        // out for the final size, and the second handles whatever events that causes.
        QCoreApplication::processEvents();
        f.FormResize();
        QCoreApplication::processEvents();
    }
};

TEST_P(MainPageFitTest, SearchTabWidgetsNeitherOverlapNorClipTheirText) {
    TFenster& f = Shown();
    ExpectNoSiblingsOverlap(*f.MainPage());
    ExpectLabelsShowTheirText(*f.MainPage());
}

TEST_P(MainPageFitTest, ListLeavesLessThanARowBelowTheDetailsLine) {
    TFenster& f = Shown();
    const QWidget* details = test::FindNamed<QWidget>(*f.SearchPart(), "OptionListeDetails");
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        f.SearchPart()->SetListDetailsShown(shown);
        Settle(f);
        // bottom() is the last pixel row (top + height - 1), so the extra 1 gives the rows truly
        // free below the details line; in both states of the option, fewer than one list row may
        // remain.
        const int below = f.SearchPart()->height() - details->geometry().bottom() - 1;
        EXPECT_GE(below, 0);
        EXPECT_LT(below, test::ListeOf(f)->verticalHeader()->defaultSectionSize());
    }
}

TEST_P(MainPageFitTest, TheCombinedKeywordsFillTheirPanelAndLeaveTheListRoom) {
    TFenster& f = Shown();
    // Twenty-one keywords, all but "Alltag" starting with "Wort", so typing W offers twenty of
    // them.
    state_.KeywordList = {"Alltag"};
    for (int i = 0; i < 20; ++i) {
        state_.KeywordList.push_back("Wort" + std::to_string(i));
    }
    SearchTab& tab = *f.SearchPart();
    // Only the events the program would see: no resize lays the window out again.
    auto* box = test::SuchEingabeOf(f);
    const auto* panel = test::FindNamed<QWidget>(tab, "PanelKombinierterSchlagwoerter");
    const auto* list = test::FindNamed<QWidget>(tab, "ListeKombinierterSchlagwoerter");
    const QWidget* details = test::FindNamed<QWidget>(tab, "OptionListeDetails");
    // A letter typed while the panel is hidden offers one keyword; then the panel opens on all.
    QTest::keyClick(box, Qt::Key_A);
    box->clear();
    // Opens the combined-keyword panel; the same call further down closes it again.
    tab.Image5Click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel->isVisible());
    // With every keyword offered the panel is 350 pixels high, and the list inside fills its
    // contents rect exactly.
    EXPECT_EQ(panel->height(), 350);
    EXPECT_EQ(list->geometry(), panel->contentsRect());
    // The result list must end at or above the top of the details line, shrinking to make room for
    // the panel.
    EXPECT_LE(test::ListeOf(f)->geometry().bottom(), details->geometry().top());
    ExpectNoSiblingsOverlap(*f.MainPage());

    // A letter typed while it is shown: the panel fits the offered keywords, the list fills it.
    QTest::keyClick(box, Qt::Key_W);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->geometry(), panel->contentsRect());
    EXPECT_LE(test::ListeOf(f)->geometry().bottom(), details->geometry().top());
    ExpectNoSiblingsOverlap(*f.MainPage());

    // Closed again, the list takes the room back.
    const int shorter = test::ListeOf(f)->height();
    tab.Image5Click();
    QCoreApplication::processEvents();
    EXPECT_GT(test::ListeOf(f)->height(), shorter);
    EXPECT_LE(test::ListeOf(f)->geometry().bottom(), details->geometry().top());
}

TEST_P(MainPageFitTest, OutlineTabWidgetsNeitherOverlapNorClipTheirText) {
    TFenster& f = Shown();
    f.SearchTabs()->setCurrentWidget(f.OutlinePart());
    Settle(f);
    ASSERT_TRUE(f.OutlinePart()->isVisible());
    ExpectNoSiblingsOverlap(*f.MainPage());
    ExpectLabelsShowTheirText(*f.OutlinePart());
}

TEST_P(MainPageFitTest, IconBarToolsLeaveThePagesFree) {
    TFenster& f = Shown();
    const QRect pages = f.Pages()->geometry();
    for (const QWidget* tool : ShownChildren(*f.IconBarPart())) {
        // The tool's position is mapped from the icon bar into the central widget, so it can be
        // compared with the pages' geometry there.
        const QRect inClient(f.IconBarPart()->mapTo(f.centralWidget(), tool->pos()), tool->size());
        EXPECT_FALSE(inClient.intersects(pages)) << Describe(tool);
    }
}

TEST_P(MainPageFitTest, PagesEndInsideTheWindowBelowTheMenu) {
    TFenster& f = Shown();
    // The lowest line of the editor side, the keyword line above the links, stays in sight.
    const QWidget* keywords = test::FindNamed<QWidget>(*f.EditorPart(), "PanelVergebeneKeywords");
    ASSERT_TRUE(keywords->isVisible());
    // The keyword line's lower edge, mapped into the central widget, must not pass that widget's
    // height, or the line would be cut off.
    const QPoint bottom = keywords->mapTo(f.centralWidget(), QPoint(0, keywords->height()));
    EXPECT_LE(bottom.y(), f.centralWidget()->height());
    const QPoint leftBottom =
        f.LeftPanel()->mapTo(f.centralWidget(), QPoint(0, f.LeftPanel()->height()));
    EXPECT_LE(leftBottom.y(), f.centralWidget()->height());
}

TEST_P(MainPageFitTest, TheMenuBarStartsAtTheWindowsEdge) {
    TFenster& f = Shown();
    QAction* first = f.menuBar()->actions().front();
    // The first menu's caption must start within 10 pixels of the bar's left edge.
    EXPECT_LT(f.menuBar()->actionGeometry(first).left(), 10) << first->text().toStdString();
}

// Runs every test twice, once with the icon bar on top and once on the left.
INSTANTIATE_TEST_SUITE_P(IconBarPositions, MainPageFitTest,
                         testing::Values(IconBarSide::kTop, IconBarSide::kLeft));

}  // namespace
}  // namespace tq
