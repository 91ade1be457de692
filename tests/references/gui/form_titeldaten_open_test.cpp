/*
 * Checks the two toolbar entries into the title-data form: IconNeueQuelleClick for a new reference
 * and IconTitelbearbeitenClick for the shown one. Each is judged by the fake window's commit
 * count, the form's visibility and the state's modified flag.
 */
#include <QLineEdit>

#include "references/gui/form_titeldaten.h"
#include "references/gui/form_titeldaten_fixture.h"

namespace tq {
namespace {

using FormTiteldatenOpenTest = test::FormTiteldatenFixture;

// Refused writing leaves the form hidden, commits nothing and marks nothing modified. Once writing
// is allowed, the text is committed once, the form opens with no edit marker, and the references
// count as modified at once.
TEST_F(FormTiteldatenOpenTest, ANewReferenceOpensOnlyWhenThisComputerMayWrite) {
    window_.mayWrite = false;
    form_.IconNeueQuelleClick();
    EXPECT_FALSE(form_.isVisible());
    EXPECT_EQ(window_.commits, 0);
    EXPECT_FALSE(state_.ReferencesModified);

    window_.mayWrite = true;
    form_.IconNeueQuelleClick();
    EXPECT_TRUE(form_.isVisible());
    EXPECT_EQ(window_.commits, 1);
    EXPECT_TRUE(form_.EditMarker().empty());
    EXPECT_TRUE(state_.ReferencesModified);
}

// In note view the click does nothing. In reference view the reference with CurrentReferenceId
// opens with its title, and opening alone leaves the references unmodified.
TEST_F(FormTiteldatenOpenTest, TheShownReferenceOpensOnlyWhileAReferenceIsShown) {
    AddReference(3, "12")[kRefTitle] = "Eine Theorie der Gerechtigkeit";
    state_.CurrentReferenceId = "12";
    state_.ViewMode = ViewKind::kNote;
    form_.IconTitelbearbeitenClick();
    EXPECT_FALSE(form_.isVisible());
    EXPECT_EQ(window_.commits, 0);

    state_.ViewMode = ViewKind::kReference;
    form_.IconTitelbearbeitenClick();
    EXPECT_TRUE(form_.isVisible());
    EXPECT_EQ(window_.commits, 1);
    EXPECT_EQ(Shown(kInputTitel), "Eine Theorie der Gerechtigkeit");
    EXPECT_FALSE(state_.ReferencesModified);
}

}  // namespace
}  // namespace tq
