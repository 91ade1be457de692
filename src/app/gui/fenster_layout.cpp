#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include "platform/rich_text_memo.h"

#include "app/gui/fenster.h"
#include "app/gui/icon_bar.h"
#include "app/main_layout.h"
#include "app/window_geometry.h"
#include "notes/gui/form_querverweis.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/gui/outline_tab.h"
#include "notes/gui/search_tab.h"
#include "notes/item_heading.h"
#include "platform/string_grid.h"
#include "references/gui/form_titeldaten.h"

namespace tq {

namespace {

constexpr int kTitleColumn = 3;

int MenuBarHeight(const QMainWindow& window) {
    const QWidget* menu = window.menuWidget();
    return menu != nullptr && !menu->isHidden() ? menu->sizeHint().height() : 0;
}

// The tab row and frame of the search pages: what the page control takes beyond its pages. It is
// the same at every size once the control is laid out; before it is shown, the size hints tell
// it, a pixel or two too high.
int ListReserve(const QTabWidget& searchPages, const SearchTab& searchTab) {
    const QWidget* pages = searchPages.findChild<QStackedWidget*>();
    const int tabRow = searchPages.isVisible() ? searchPages.height() - pages->height()
                                               : searchPages.minimumSizeHint().height() -
                                                     pages->minimumSizeHint().height();
    return tabRow + searchTab.HeightBesideList();
}

}  // namespace

bool TFenster::ArrangeMainLayout() {
    PanelFeldInhalt->CommitEditorText();
    // The pages share the client area with the icon bar; the menu bar above it is not theirs.
    // The client widget itself is laid out only after this, so its height is worked out here.
    const int W = width();
    const int H = height() - MenuBarHeight(*this);
    IconLeiste->Dock(QSize(W, H));
    Registerkarten->setGeometry(PageAreaGeometry(IconLeiste->Side(), QSize(W, H)));
    IconLeiste->raise();

    PanelIdeenLinks->setFixedHeight(Registerkarten->height() - 8);
    PanelIdeenLinks->setFixedWidth(LeftPanelWidthFor(W, PanelIdeenLinks->width()));

    const int rowHeight =
        ListRowHeight(SeiteVolltextsuche->ListDetailsShown(), SeiteVolltextsuche->ListFontSize());
    // The tab control fills the left panel down to its bottom spacing.
    const int searchPagesHeight =
        PanelIdeenLinks->maximumHeight() - PanelIdeenLinks->layout()->contentsMargins().bottom();
    SeiteVolltextsuche->FitListRows(
        rowHeight,
        ListHeight(rowHeight, searchPagesHeight, ListReserve(*RegisterSuche, *SeiteVolltextsuche)));

    PanelFeldInhalt->TitleBox()->setText(QString::fromStdString(
        ShortenHeading(CurrentItemHeading(state_), PanelFeldInhalt->TitlePanel()->width(),
                       PanelFeldInhalt->TitleBox()->font().pointSize())));
    return true;
}

void TFenster::FormResize() {
    if (applyingLayout_) {
        return;
    }
    // Moving panels resizes the window's children, which must not lay the window out again.
    const QScopedValueRollback<bool> guard(applyingLayout_, true);
    ArrangeMainLayout();
    SearchTab& search = *SeiteVolltextsuche;
    search.SetListColumnWidth(
        kTitleColumn, ListTitleColumnWidth(search.ListWidth(), search.ListColumnWidth(0),
                                           search.ListColumnWidth(1), search.ListColumnWidth(2)));
    PanelFeldInhalt->PlaceCitationPanel();
    const bool wideEditor = PanelFeldInhalt->Editor()->width() >= 500;
    PanelFeldInhalt->CreatedDateLabel()->setVisible(wideEditor);
    if (wideEditor) {
        PanelFeldInhalt->CreatedDateIcon()->show();
    }
    if (PanelFeldInhalt->BacklinkTree(1)->topLevelItemCount() > 1 && !isMinimized() &&
        Registerkarten->currentWidget() == IdeenSeite) {
        EnableRefreshTimer();
    }
}

// Brings the left panel back when it was hidden or squeezed below its minimum.
void TFenster::RevealLeftPanel() {
    PanelIdeenLinks->show();
    if (PanelIdeenLinks->width() < kLeftPanelMinimumWidth) {
        PanelIdeenLinks->setFixedWidth(LeftPanelWidthFor(width(), kLeftPanelDefaultWidth));
    }
}

void TFenster::FormWindowStateChange() {
    FormResize();
}

void TFenster::FormChangeBounds() {
    const QRect main = frameGeometry();
    if (forms_.FormTiteldaten != nullptr && forms_.FormTiteldaten->isVisible()) {
        forms_.FormTiteldaten->move(
            CenteredOnWindow(main, forms_.FormTiteldaten->frameGeometry().size()).topLeft());
    }
    if (forms_.QVerweis != nullptr && forms_.QVerweis->isVisible()) {
        forms_.QVerweis->setGeometry(
            CrossReferenceDialogGeometry(main, SeiteVolltextsuche->ListWidth()));
    }
}

void TFenster::RegisterSucheChange() {
    if (RegisterSuche->currentWidget() == SeiteVolltextsuche) {
        SeiteVolltextsuche->FocusSearchBox();
    } else {
        SeiteGliederung->DeselectNodesNotStartingWith(PanelFeldInhalt->TitleBox()->text());
    }
    ArrangeMainLayout();
}

void TFenster::SizerRechtsMouseMove(Qt::MouseButtons buttons, int x) {
    if (!(buttons & Qt::LeftButton)) {
        return;
    }
    const int left = PanelIdeenLinks->width();
    if (SplitterMoveAllowed(left, x, width())) {
        PanelIdeenLinks->setFixedWidth(left + x);
        SeiteVolltextsuche->SetListColumnWidth(
            kTitleColumn, SeiteVolltextsuche->ListColumnWidth(kTitleColumn) + x);
    }
}

void TFenster::SizerRechtsMouseUp() {
    unsetCursor();
}

bool TFenster::SetListFontSize(int size) {
    if (size >= 8 && size <= 14) {
        SeiteVolltextsuche->SetListFontSize(size);
        SeiteGliederung->SetListFontSize(size);
        state_.Settings.SetSettingInt("listfontsize", size);
        ArrangeMainLayout();
    }
    PanelFeldInhalt->Editor()->ResetZoom(state_.EditorFontSize);
    return true;
}

bool TFenster::RestoreWindowGeometry() {
    const QRect geometry = tq::RestoreWindowGeometry(state_.Settings, place_.screenSize());
    move(geometry.topLeft());
    resize(geometry.size());
    return true;
}

bool TFenster::SaveWindowGeometry() {
    tq::SaveWindowGeometry(state_.Settings, QRect(pos(), size()));
    return true;
}

}  // namespace tq
