#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include "app/gui/fenster_fixture.h"
#include "app/gui/settings_page.h"
#include "app/startup_settings.h"

namespace tq {
namespace {

using FootnoteWindowTest = test::FensterFixture;

// The icon and the menu item both copy the shown reference's mark, or its LaTeX citation while
// the settings page writes the bibliography for LaTeX.
TEST_F(FootnoteWindowTest, IconAndMenuCopyTheMarkInTheChosenBibliographyForm) {
    TFenster& f = StartEmpty();
    AddReference(12, "Rawls", "1971", "A Theory of Justice", "", "202403010101");
    state_.CurrentReferenceId = "12";
    f.EditorPart()->ShowReference("12");
    state_.ViewMode = ViewKind::kReference;

    f.SettingsPart()->SetAppendix(AppendixFormat::kRtf);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(test::FindNamed<QLabel>(f, "LabelIconFussnoteKlein"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "[=12-Rawls (1971)=]");

    f.SettingsPart()->SetAppendix(AppendixFormat::kBibTeX);
    QGuiApplication::clipboard()->clear();
    test::FindNamed<QAction>(f, "MenuFussnote")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "\\cite{Rawls1971-12}");
}

}  // namespace
}  // namespace tq
