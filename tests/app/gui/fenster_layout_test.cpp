/*
 * Tests drive a started TFenster through window resizes, splitter drags, icon bar clicks, menu
 * triggers, settings page controls and companion dialogs. They check widget geometry, the page
 * shown, and what lands in state_.Settings, state_.ChangeCounter and seams_. Shell openings and
 * messages are checked through the lists seams_ collects. Within one test the window and state_
 * carry over from step to step, so each check depends on every earlier step of that test.
 */
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "app/gui/fenster_fixture.h"
#include "app/gui/icon_bar.h"
#include "app/gui/settings_page.h"
#include "app/main_layout.h"
#include "app/maker_pages.h"
#include "base/shell_open.h"
#include "notes/gui/form_querverweis.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/gui/outline_tab.h"
#include "platform/rich_text_memo.h"
#include "platform/string_grid.h"
#include "references/gui/form_titeldaten.h"
#include "references/gui/style_page.h"
#include "storage/safe_str_to_int.h"

namespace tq {
namespace {

using test::IconBarPanel;

// The tabs of the settings page; the window only asks the page to open on its first.
QTabWidget* SettingsTabs(TFenster& f) {
    // findChild searches all descendants and returns nullptr when no QTabWidget has this object
    // name; callers dereference the result without checking.
    return f.SettingsPart()->findChild<QTabWidget*>(QStringLiteral("RegisterOptionen"));
}

class FensterLayoutTest : public test::FensterFixture {
  protected:
    // The window is shown because Qt reports a child as not visible while its top-level window is
    // hidden, so the isVisible() checks and laid-out widths below need a shown window.
    TFenster& Started() {
        TFenster& f = Start();
        f.show();
        return f;
    }
};

// FormResize is called directly rather than left to a resize event. With the panel pinned at 600
// in a 1000-wide window, the test expects it cut back to 500.
TEST_F(FensterLayoutTest, LeftPanelIsNarrowedForTheEditor) {
    TFenster& f = Started();
    f.LeftPanel()->setFixedWidth(600);
    f.resize(1000, 700);
    f.FormResize();
    EXPECT_EQ(f.LeftPanel()->width(), 500);
}

// The second argument is an offset from the current width. 340+10=350 is refused and 340+20=360 is
// taken. Then 360+340=700 is refused and 360+339=699 is taken. So in a 1200-wide window the panel
// may range between these limits.
TEST_F(FensterLayoutTest, SplitterKeepsBothSidesWideEnough) {
    TFenster& f = Started();
    ASSERT_EQ(f.width(), 1200);
    ASSERT_EQ(f.LeftPanel()->width(), 340);
    // A move without the left button held must not drag at all.
    f.SizerRechtsMouseMove(Qt::NoButton, 50);
    EXPECT_EQ(f.LeftPanel()->width(), 340);
    f.SizerRechtsMouseMove(Qt::LeftButton, 10);  // 350 is too narrow
    EXPECT_EQ(f.LeftPanel()->width(), 340);
    // Column 3 is read before the drag so its growth can be checked to equal the 20-pixel drag.
    const int titleColumn = test::ListeOf(f)->columnWidth(3);
    f.SizerRechtsMouseMove(Qt::LeftButton, 20);
    EXPECT_EQ(f.LeftPanel()->width(), 360);
    EXPECT_EQ(test::ListeOf(f)->columnWidth(3), titleColumn + 20);
    f.SizerRechtsMouseMove(Qt::LeftButton, 340);  // 700 leaves the editor side only 500
    EXPECT_EQ(f.LeftPanel()->width(), 360);
    f.SizerRechtsMouseMove(Qt::LeftButton, 339);
    EXPECT_EQ(f.LeftPanel()->width(), 699);
}

TEST_F(FensterLayoutTest, LeftPanelSurvivesAShrinkingWindow) {
    TFenster& f = Started();
    // Some window managers (tiling ones, small screens) give the window less than its minimum.
    f.setMinimumSize(0, 0);
    f.resize(500, 350);
    // Unlike the tests that call FormResize, this one lets the queued resize events run the
    // window's own handling.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.LeftPanel()->isVisible());
    EXPECT_GE(f.LeftPanel()->width(), kLeftPanelMinimumWidth);

    f.resize(1200, 700);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.LeftPanel()->isVisible());
    EXPECT_GE(f.LeftPanel()->width(), kLeftPanelMinimumWidth);

    // Shutting down stores the width. With "0" as the default, a missing setting would fail the
    // check instead of passing by accident.
    f.ausschaltenClick();
    EXPECT_GE(SafeStrToInt(state_.Settings.GetSetting("notizlistebreite", "0")),
              kLeftPanelMinimumWidth);
}

// Each way runs twice: once on a panel squeezed to width 0, then on a hidden panel. Both times it
// must bring back a usable panel with the search tab selected.
TEST_F(FensterLayoutTest, WaysToTheSearchTabBringTheLeftPanelBack) {
    struct Case {
        const char* way;
        void (*go)(TFenster&);
    } ways[] = {
        {"Ansicht > Volltextsuche", [](TFenster& f) { test::MenuItem(f, "MenuItem2")->trigger(); }},
        {"F4",
         [](TFenster& f) {
             // The outline tab is selected first so that F4 has to switch the tab, not find it
             // already chosen.
             f.SearchTabs()->setCurrentWidget(f.OutlinePart());
             f.FormKeyDown(Qt::Key_F4, Qt::NoModifier);
         }},
        {"Strg+F", [](TFenster& f) { f.FormKeyDown(Qt::Key_F, Qt::ControlModifier); }},
        {"Esc", [](TFenster& f) { f.FormKeyDown(Qt::Key_Escape, Qt::NoModifier); }},
    };
    TFenster& f = Started();
    for (const Case& c : ways) {
        SCOPED_TRACE(c.way);
        // setFixedWidth pins both minimum and maximum width, so the width check only passes if the
        // window changes those bounds, not just the size.
        f.LeftPanel()->setFixedWidth(0);
        c.go(f);
        EXPECT_GE(f.LeftPanel()->width(), kLeftPanelMinimumWidth);
        EXPECT_EQ(f.SearchTabs()->currentWidget(), f.SearchPart());

        // Second pass: the panel is hidden rather than narrowed, and the same way must show it
        // again.
        f.LeftPanel()->hide();
        c.go(f);
        EXPECT_TRUE(f.LeftPanel()->isVisible());
        EXPECT_EQ(f.SearchTabs()->currentWidget(), f.SearchPart());
    }
}

// With details the rows are 65 high, without them 18. The list height must be a whole multiple of
// the row height, so no row is cut off. With 18-pixel rows more than 10 must fit.
TEST_F(FensterLayoutTest, ListRowsFollowDetailsAndFontSize) {
    TFenster& f = Started();
    test::FindNamed<QCheckBox>(f, "OptionListeDetails")->setChecked(true);
    // ArrangeMainLayout is called after each toggle so the checks see the re-laid list.
    f.ArrangeMainLayout();
    EXPECT_EQ(test::ListeOf(f)->verticalHeader()->defaultSectionSize(), 65);
    EXPECT_EQ(test::ListeOf(f)->height() % 65, 0);
    test::FindNamed<QCheckBox>(f, "OptionListeDetails")->setChecked(false);
    f.ArrangeMainLayout();
    EXPECT_EQ(test::ListeOf(f)->verticalHeader()->defaultSectionSize(), 18);
    EXPECT_EQ(test::ListeOf(f)->height() % 18, 0);
    EXPECT_GT(test::ListeOf(f)->height(), 18 * 10);
}

// 16 is outside the list font's range. The list keeps its font, the stored setting becomes "10",
// and the editor's zoom of 30 falls back to 12. 8 is inside the range and is applied and stored.
TEST_F(FensterLayoutTest, ListFontOutsideItsRangeOnlyResetsTheEditorZoom) {
    TFenster& f = Started();
    const int listFont = test::ListeOf(f)->font().pointSize();
    QFont zoomed = f.EditorPart()->Editor()->font();
    zoomed.setPointSize(30);
    f.EditorPart()->Editor()->setFont(zoomed);
    f.SetListFontSize(16);
    EXPECT_EQ(test::ListeOf(f)->font().pointSize(), listFont);
    // The default "none" would show if nothing had been written, so this proves "10" was stored.
    EXPECT_EQ(state_.Settings.GetSetting("listfontsize", "none"), "10");
    EXPECT_EQ(f.EditorPart()->Editor()->font().pointSize(), 12);
    f.SetListFontSize(8);
    EXPECT_EQ(test::ListeOf(f)->font().pointSize(), 8);
    EXPECT_EQ(state_.Settings.GetSetting("listfontsize", ""), "8");
}

// In the 44-wide save icon, a counter of 1250 gives a blue bar 7 wide at (10, 22), 4 high. A
// counter of 0 gives width 0 and a white background.
TEST_F(FensterLayoutTest, UnsavedChangesBarInTheSaveIcon) {
    TFenster& f = Started();
    ASSERT_EQ(IconBarPanel(f, "PanelIconSpeichern")->width(), 44);
    state_.ChangeCounter = 1250;
    f.UpdateUnsavedChangesBar();
    EXPECT_EQ(IconBarPanel(f, "PanelProgress")->geometry(), QRect(10, 22, 7, 4));
    EXPECT_EQ(IconBarPanel(f, "PanelProgress")->palette().color(QPalette::Window),
              QColor(0, 0, 255));
    state_.ChangeCounter = 0;
    f.UpdateUnsavedChangesBar();
    EXPECT_EQ(IconBarPanel(f, "PanelProgress")->width(), 0);
    EXPECT_EQ(IconBarPanel(f, "PanelProgress")->palette().color(QPalette::Window),
              QColor(Qt::white));
}

TEST_F(FensterLayoutTest, TheIconBarsClicksReachTheWindow) {
    TFenster& f = Started();
    // The icons are QLabels found by object name, so a real mouse click tests the wiring from
    // label to window.
    const auto click = [&f](const char* tool) {
        QTest::mouseClick(f.IconBarPart()->findChild<QLabel*>(QString::fromUtf8(tool)),
                          Qt::LeftButton);
    };
    click("IconZitatKlein");
    EXPECT_EQ(f.Pages()->currentWidget(), f.StylePart());
    click("IconEinstellungenKlein");
    EXPECT_EQ(f.Pages()->currentWidget(), f.SettingsPart());
    // A second click on the settings icon toggles back to the main page.
    click("IconEinstellungenKlein");
    EXPECT_EQ(f.Pages()->currentWidget(), f.MainPage());

    state_.ChangeCounter = 1250;
    f.UpdateUnsavedChangesBar();
    // Saving must clear the counter and redraw the bar empty, without another
    // UpdateUnsavedChangesBar call from the test.
    click("IconSpeichernKlein");
    EXPECT_EQ(state_.ChangeCounter, 0);
    EXPECT_EQ(IconBarPanel(f, "PanelProgress")->width(), 0);

    click("IconHilfeKlein");
    EXPECT_EQ(seams_.opened,
              std::vector<std::string>{MakerPagesFromSettings(state_.Settings).manualPage});
}

// Reaches the same actions as the icon bar test, this time through menu items found by object
// name.
TEST_F(FensterLayoutTest, TheMainMenusItemsReachTheWindow) {
    TFenster& f = Started();
    test::MenuItem(f, "MenuItem4")->trigger();
    EXPECT_EQ(f.Pages()->currentWidget(), f.StylePart());
    test::MenuItem(f, "MenuItem8")->trigger();
    EXPECT_EQ(f.Pages()->currentWidget(), f.SettingsPart());

    state_.ChangeCounter = 1250;
    test::MenuItem(f, "MenuSpeichern")->trigger();
    EXPECT_EQ(state_.ChangeCounter, 0);

    test::MenuItem(f, "MenuHilfe")->trigger();
    EXPECT_EQ(seams_.opened,
              std::vector<std::string>{MakerPagesFromSettings(state_.Settings).manualPage});
}

TEST_F(FensterLayoutTest, IconBarMovesAndRemembersItsPlace) {
    TFenster& f = Started();
    f.SettingsPart()->OptionLeisteLinksClick();
    EXPECT_EQ(f.IconBarPart()->geometry().left(), 10);
    EXPECT_EQ(f.IconBarPart()->width(), 44);
    // On the left side the panels stack downward: save at (0, 15), settings at (0, 345).
    EXPECT_EQ(IconBarPanel(f, "PanelIconSpeichern")->pos(), QPoint(0, 15));
    EXPECT_EQ(IconBarPanel(f, "PanelIconEinstellungen")->pos(), QPoint(0, 345));
    // The pages are placed in the client area below the menu bar.
    const int H = f.height() - f.menuWidget()->sizeHint().height();
    // The pages start at x 54, the bar's left of 10 plus its width of 44.
    EXPECT_EQ(f.Pages()->geometry(), QRect(54, 0, 1151, H + 8));
    EXPECT_EQ(state_.Settings.GetSetting("iconleiste", ""), "links");

    f.SettingsPart()->OptionLeisteObenClick();
    EXPECT_EQ(f.IconBarPart()->height(), 40);
    EXPECT_EQ(IconBarPanel(f, "PanelIconEinstellungen")->pos(), QPoint(474, 4));
    // With the bar on top the pages begin at y 28. They reach 3 pixels past each side of the
    // 1200-wide window, width 1205.
    EXPECT_EQ(f.Pages()->geometry(), QRect(-3, 28, 1205, H - 20));
    EXPECT_EQ(state_.Settings.GetSetting("iconleiste", ""), "oben");

    // The save panel is moved by hand so that re-applying the side already in use must still put
    // every panel back in place.
    IconBarPanel(f, "PanelIconSpeichern")->move(7, 7);
    f.SetIconBarPosition(IconBarSide::kTop);
    EXPECT_EQ(IconBarPanel(f, "PanelIconSpeichern")->pos(), QPoint(0, 4));
    EXPECT_EQ(IconBarPanel(f, "PanelIconEinstellungen")->pos(), QPoint(474, 4));
    EXPECT_EQ(state_.Settings.GetSetting("iconleiste", ""), "oben");
}

TEST_F(FensterLayoutTest, MenuSwitchChangesTheSearchPagesSpacing) {
    TFenster& f = Started();
    // The margin is read before the menu is hidden: 46 with the menu, 32 without.
    const int withMenu = f.LeftPanel()->layout()->contentsMargins().bottom();
    // The test sets the page's choice first and then calls the click handler, which must apply it
    // to the menu bar and the margin.
    f.SettingsPart()->SetMenuShown(false);
    f.SettingsPart()->OptionMenuClick();
    EXPECT_EQ(withMenu, 46);
    EXPECT_TRUE(f.menuBar()->isHidden());
    EXPECT_EQ(f.LeftPanel()->layout()->contentsMargins().bottom(), 32);
}

TEST_F(FensterLayoutTest, AutosaveTrackBarSetsTheThreshold) {
    TFenster& f = Started();
    f.SettingsPart()->SetAutosaveThreshold(4000);
    // The value set on the page only counts once the mouse-up handler runs. It reaches both state_
    // and the "aenderungenmax" setting.
    f.SettingsPart()->OptionZwischenspeichernMouseUp();
    EXPECT_EQ(state_.AutosaveThreshold, 4000);
    EXPECT_EQ(state_.Settings.GetSetting("aenderungenmax", ""), "4000");
}

TEST_F(FensterLayoutTest, PageSwitches) {
    TFenster& f = Started();
    // Text in the search entry shows whether leaving a page clears it.
    test::SuchEingabeOf(f)->setText(QStringLiteral("Suche"));
    f.ImageEinstellungenClick();
    EXPECT_EQ(f.Pages()->currentWidget(), f.SettingsPart());
    EXPECT_EQ(SettingsTabs(f)->currentWidget()->objectName(), "SeiteOptionenAnzeige");
    // The refresh countdown is stopped while settings are open and restarted on the way back.
    EXPECT_FALSE(f.RefreshCountdown()->isActive());
    f.ImageEinstellungenClick();
    EXPECT_EQ(f.Pages()->currentWidget(), f.MainPage());
    EXPECT_TRUE(test::SuchEingabeOf(f)->text().isEmpty());
    EXPECT_TRUE(f.RefreshCountdown()->isActive());

    f.ImageQuelleClick();
    EXPECT_EQ(f.Pages()->currentWidget(), f.StylePart());
    f.SearchTabs()->setCurrentWidget(f.OutlinePart());
    // The full-text search icon leaves the style page and selects the search tab, even though the
    // outline tab was chosen.
    f.IconVolltextSucheKleinClick();
    EXPECT_EQ(f.Pages()->currentWidget(), f.MainPage());
    EXPECT_EQ(f.SearchTabs()->currentWidget(), f.SearchPart());
}

TEST_F(FensterLayoutTest, TheStylePagesCloseButtonGoesBackToTheMainPage) {
    TFenster& f = Started();
    f.ImageQuelleClick();
    test::SuchEingabeOf(f)->setText(QStringLiteral("Suche"));
    // The label "VorschlagFensterWeg3" serves as the style page's close button. Closing clears the
    // search and restarts the refresh countdown, as the settings toggle does.
    QTest::mouseClick(f.StylePart()->findChild<QLabel*>(QStringLiteral("VorschlagFensterWeg3")),
                      Qt::LeftButton);
    EXPECT_EQ(f.Pages()->currentWidget(), f.MainPage());
    EXPECT_TRUE(test::SuchEingabeOf(f)->text().isEmpty());
    EXPECT_TRUE(f.RefreshCountdown()->isActive());
}

TEST_F(FensterLayoutTest, TheSettingsPageOpensOnItsDisplayTabAndItsCloseButtonLeavesIt) {
    TFenster& f = Started();
    f.ImageEinstellungenClick();
    // Another tab is chosen and the dialog cancelled, so reopening has to reset the page to its
    // display tab.
    SettingsTabs(f)->setCurrentIndex(3);
    f.ButtonDialogAbbruchClick();
    f.ImageEinstellungenClick();
    EXPECT_EQ(SettingsTabs(f)->currentWidget()->objectName(), "SeiteOptionenAnzeige");
    test::SuchEingabeOf(f)->setText(QStringLiteral("Suche"));
    QTest::mouseClick(f.SettingsPart()->findChild<QLabel*>(QStringLiteral("VorschlagFensterWeg4")),
                      Qt::LeftButton);
    EXPECT_EQ(f.Pages()->currentWidget(), f.MainPage());
    EXPECT_TRUE(test::SuchEingabeOf(f)->text().isEmpty());
    EXPECT_TRUE(f.RefreshCountdown()->isActive());
}

// Real widget clicks, unlike the handler calls above, to test that each control is wired to its
// handler.
TEST_F(FensterLayoutTest, TheSettingsPagesChoicesReachTheWindow) {
    TFenster& f = Started();
    f.ImageEinstellungenClick();
    f.SettingsPart()->findChild<QRadioButton*>(QStringLiteral("OptionLeisteLinks"))->click();
    EXPECT_EQ(f.IconBarPart()->width(), 44);
    EXPECT_EQ(state_.Settings.GetSetting("iconleiste", ""), "links");
    f.SettingsPart()->findChild<QRadioButton*>(QStringLiteral("OptionLeisteOben"))->click();
    EXPECT_EQ(f.IconBarPart()->height(), 40);
    EXPECT_EQ(state_.Settings.GetSetting("iconleiste", ""), "oben");

    f.SettingsPart()->findChild<QCheckBox*>(QStringLiteral("OptionMenu"))->click();
    EXPECT_TRUE(f.menuBar()->isHidden());

    QSlider* autosave =
        f.SettingsPart()->findChild<QSlider*>(QStringLiteral("OptionZwischenspeichern"));
    autosave->setValue(1000);
    // setValue alone is not enough: the threshold is taken on the mouse release, the handler
    // tested in AutosaveTrackBarSetsTheThreshold.
    QTest::mouseRelease(autosave, Qt::LeftButton);
    EXPECT_EQ(state_.AutosaveThreshold, 1000);
    EXPECT_EQ(state_.Settings.GetSetting("aenderungenmax", ""), "1000");
}

TEST_F(FensterLayoutTest, TheSupportTabOpensTheMakersPages) {
    TFenster& f = Started();
    const MakerPages pages = MakerPagesFromSettings(state_.Settings);
    // The label shows the home page address, and clicking it opens that same address.
    EXPECT_EQ(f.SettingsPart()->findChild<QLabel*>(QStringLiteral("Label2"))->text().toStdString(),
              pages.homePage);
    QTest::mouseClick(f.SettingsPart()->findChild<QLabel*>(QStringLiteral("Label2")),
                      Qt::LeftButton);
    QTest::mouseClick(f.SettingsPart()->findChild<QLabel*>(QStringLiteral("Image4")),
                      Qt::LeftButton);
    // seams_.opened keeps call order: home page first, then donation page.
    EXPECT_EQ(seams_.opened, (std::vector<std::string>{pages.homePage, pages.donationPage}));
}

TEST_F(FensterLayoutTest, ShellActionsOpenTheManualAndTheMakersPages) {
    TFenster& f = Started();
    const MakerPages pages = MakerPagesFromSettings(state_.Settings);
    test::MenuItem(f, "MenuHilfe")->trigger();
    f.SettingsPart()->Label2Click();
    f.SettingsPart()->Image4Click();
    // Before handbuch.pdf exists, help opens the manual page. Once the file is written in the
    // folder, help opens the file instead.
    WriteFileAtomically(folder_.File("handbuch.pdf"), "%PDF");
    test::MenuItem(f, "MenuHilfe")->trigger();
    EXPECT_EQ(seams_.opened,
              (std::vector<std::string>{pages.manualPage, pages.homePage, pages.donationPage,
                                        folder_.File("handbuch.pdf")}));
}

TEST_F(FensterLayoutTest, ShellActionsWithoutAProgramTellWhatCouldNotBeOpened) {
    TFenster& f = Started();
    // Every open is made to fail. Each action must still try its target once and then report it
    // with CannotOpenMessage.
    seams_.openSucceeds = false;
    const MakerPages pages = MakerPagesFromSettings(state_.Settings);
    WriteFileAtomically(folder_.File("handbuch.pdf"), "%PDF");
    // The lambdas capture nothing so they convert to plain function pointers; the window comes in
    // as the argument.
    const struct {
        void (*click)(TFenster&);
        std::string target;
    } cases[] = {
        {[](TFenster& w) { test::MenuItem(w, "MenuHilfe")->trigger(); },
         folder_.File("handbuch.pdf")},
        {[](TFenster& w) { w.SettingsPart()->Label2Click(); }, pages.homePage},
        {[](TFenster& w) { w.SettingsPart()->Image4Click(); }, pages.donationPage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        // Both lists are cleared per case so each check sees only that action's effects.
        seams_.messages.clear();
        seams_.opened.clear();
        c.click(f);
        EXPECT_EQ(seams_.opened, std::vector<std::string>{c.target});
        EXPECT_EQ(seams_.messages, std::vector<std::string>{CannotOpenMessage(c.target)});
    }
}

TEST_F(FensterLayoutTest, DialogsFollowTheMainWindow) {
    TFenster& f = Started();
    TQVerweis verweis(state_, seams_, f.CrossReferenceSide(), &f);
    TFormTiteldaten titeldaten(state_, seams_, f.TitleFormSide(), &f);
    // The nullptr slots leave two companion forms out. Only the cross-reference and title forms
    // follow the window.
    f.SetCompanionForms({&verweis, nullptr, nullptr, &titeldaten});
    titeldaten.resize(400, 300);
    titeldaten.show();
    verweis.show();
    // Called directly, so the companions are placed without waiting for a move or resize event.
    f.FormChangeBounds();
    const QRect main = f.frameGeometry();
    const QRect dialog = titeldaten.frameGeometry();
    // Centred with integer division. For example, a 1210-wide frame and a 410-wide dialog give
    // main.left() + 400.
    EXPECT_EQ(dialog.left(), main.left() + (main.width() - dialog.width()) / 2);
    EXPECT_EQ(dialog.top(), main.top() + (main.height() - dialog.height()) / 2);
    // The cross-reference form sits 50 pixels in from the window's top-left corner. It is 10 wider
    // than the list and 50 shorter than the window.
    EXPECT_EQ(verweis.geometry(), QRect(main.left() + 50, main.top() + 50,
                                        test::ListeOf(f)->width() + 10, main.height() - 50));
}

TEST_F(FensterLayoutTest, CreationDateHidesOnANarrowEditor) {
    TFenster& f = Started();
    f.FormResize();
    EXPECT_TRUE(f.EditorPart()->CreatedDateLabel()->isVisible());
    f.LeftPanel()->setFixedWidth(500);
    f.resize(700, 600);
    f.FormResize();
    // Guards the precondition: the editor must really be under 500 wide before the label's hiding
    // means anything.
    ASSERT_LT(f.EditorPart()->Editor()->width(), 500);
    EXPECT_FALSE(f.EditorPart()->CreatedDateLabel()->isVisible());
}

}  // namespace
}  // namespace tq
