/*
 * Builds the note editor panel as one column: the icon row, the title and dates, the editor, and
 * the backlink panel with its three trees. A citation panel floats outside that column. It then
 * wires each part's signals. LayOutBacklinks spreads the entries of state_.BacklinkTable over up
 * to three trees. A click on a node maps it back to its table entry by counting the nodes of the
 * trees before it, and follows that link. Over the trees, drags are accepted only from the result
 * list.
 */
#include "notes/gui/note_editor_panel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <initializer_list>
#include <string>

#include "base/run_handler.h"
#include "notes/backlink_layout.h"
#include "platform/form_building.h"
#include "platform/rich_text_memo.h"
#include "platform/widget_events.h"

namespace tq {

namespace {

// Makes a flat, read-only list without a header, indentation or expanding, so that each node looks
// like a plain link.
QTreeWidget* MakeLinkTree(QWidget* parent, const char* name) {
    auto* tree = Named(new QTreeWidget(parent), name);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    tree->setIndentation(0);
    tree->setFrameShape(QFrame::NoFrame);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setItemsExpandable(false);
    // The nodes are links: blue, underlined, and marked under the mouse.
    QPalette palette = tree->palette();
    palette.setColor(QPalette::Text, kLinkColour);
    tree->setPalette(palette);
    QFont font = tree->font();
    font.setUnderline(true);
    tree->setFont(font);
    // Mouse tracking lets nodes under the mouse be marked without a button held.
    tree->setMouseTracking(true);
    tree->viewport()->setCursor(Qt::PointingHandCursor);
    return tree;
}

// A line that the links panel is resized by.
QFrame* MakeBevel(QWidget* parent, const char* name) {
    // Each bevel stays hidden until ShowBacklinkPanel shows it.
    QFrame* bevel = MakePanel(parent, name);
    bevel->setFrameShape(QFrame::HLine);
    bevel->hide();
    return bevel;
}

}  // namespace

NoteEditorPanel::NoteEditorPanel(ProgramState& state, Seams& seams, NoteEditorPanelWindow& window,
                                 QWidget* parent)
    : QFrame(parent), state_(state), seams_(seams), window_(window) {
    setObjectName(QStringLiteral("PanelFeldInhalt"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Each part is added to the column in the order it is built, from top to bottom. The citation
    // panel goes in no layout, because PlaceCitationPanel positions it.
    BuildIconRow(column);
    BuildTitleAndDates(column);
    BuildEditor(column);
    BuildLinks(column);
    BuildCitationPanel();
    // The wiring comes after all building, since each connect needs the widgets it names.
    ConnectLinks();
    ConnectEditor();
    ConnectMarkupButtons();
    ConnectNoteRename();
    ConnectFileLinks();
    ConnectReferenceView();
    ConnectMarkers();
}

NoteEditorPanel::~NoteEditorPanel() {
    StopHandlingControls(this);
}

QTreeWidget* NoteEditorPanel::BacklinkTree(int index) const {
    // The index must lie between 0 and kBacklinkTreeCount minus one; the array holds the trees in
    // column order.
    QTreeWidget* const trees[kBacklinkTreeCount] = {BaumVerweise, BaumVerweise2, BaumVerweise3};
    return trees[index];
}

void NoteEditorPanel::SetEditorBorderSpacing(int top, int right) {
    // Only the top and right spacing are set; the left and bottom stay zero.
    PanelEditor->layout()->setContentsMargins(0, top, right, 0);
}

QMargins NoteEditorPanel::EditorBorderSpacing() const {
    return PanelEditor->layout()->contentsMargins();
}

void NoteEditorPanel::PlaceCitationPanel() {
    const QRect dates = PanelErstelltAm->geometry();
    // The panel goes five pixels below the last row of the dates panel, e.g. a bottom of 60 gives
    // y = 66. It spans the editor's x and width and keeps its own height.
    PanelVollzitat2->setGeometry(PanelEditor->x(), dates.bottom() + 1 + 5, PanelEditor->width(),
                                 PanelVollzitat2->height());
    // Raised so it is drawn over the editor it covers.
    PanelVollzitat2->raise();
}

void NoteEditorPanel::BuildIconRow(QVBoxLayout* column) {
    QFrame* icons = MakePanel(this, "PanelFeldinhaltIcons");
    ButtonFett = MakeButton(icons, "ButtonFett", "f", "fetter Text");
    ButtonKursiv = MakeButton(icons, "ButtonKursiv", "k", "kursiver Text");
    ButtonUeberschrift = MakeButton(icons, "ButtonUeberschrift", "H", "Überschrift");
    for (QPushButton* button : {ButtonFett, ButtonKursiv, ButtonUeberschrift}) {
        // The three text buttons get one fixed size, so the row does not stretch them.
        button->setFixedSize(26, 24);
    }
    ButtonSpiegelstrich = MakeImage(icons, "ButtonSpiegelstrich", "bullet_list", "Liste");
    IconRefresh =
        MakeImage(icons, "IconRefresh", "refresh", "Formatierung des Textes aktualisieren");
    IconUndo =
        MakeImage(icons, "IconUndo", "undo", "Änderung in den Anmerkungen rückgängig machen");
    // Hidden until the editor's key-down handler shows it.
    IconUndo->hide();
    IconLock = MakeImage(icons, "IconLock", "lock", "Schreibschutz");
    IconLock->hide();
    ImagePin = MakeImage(icons, "ImagePin", "pin_empty", "Datensatz in der Liste anpinnen");
    ImageStern = MakeImage(icons, "ImageStern", "star_empty", "Datensatz in der Liste markieren");
    Image1 = MakeImage(icons, "Image1", "delete", "Notiz löschen");
    // Cuts and copies for the keys; never shown.
    ButtonCutCopy = MakeButton(icons, "ButtonCutCopy", "copy and cut");
    ButtonCutCopy->hide();
    auto* row = new QHBoxLayout(icons);
    row->setContentsMargins(8, 4, 8, 4);
    for (QWidget* w : std::initializer_list<QWidget*>{ButtonFett, ButtonKursiv, ButtonUeberschrift,
                                                      ButtonSpiegelstrich}) {
        row->addWidget(w);
    }
    // The stretch keeps the formatting buttons on the left and the record icons on the right.
    row->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{IconRefresh, IconUndo, IconLock, ImagePin,
                                                      ImageStern, Image1, ButtonCutCopy}) {
        row->addWidget(w);
    }
    column->addWidget(icons);
}

void NoteEditorPanel::BuildTitleAndDates(QVBoxLayout* column) {
    PanelTitel = MakePanel(this, "PanelTitel");
    LabelTitel = Named(new QLineEdit(PanelTitel), "LabelTitel");
    LabelTitel->setFrame(false);
    QFont heading = LabelTitel->font();
    heading.setBold(true);
    // The title starts at 15 points; FontSizesChange later sets it to the editor size plus three.
    heading.setPointSize(15);
    LabelTitel->setFont(heading);
    QLabel* referenceCard = MakeImage(PanelTitel, "Image3", "reference_card");
    referenceCard->hide();
    auto* title = new QHBoxLayout(PanelTitel);
    title->setContentsMargins(8, 2, 8, 2);
    title->addWidget(LabelTitel, 1);
    title->addWidget(referenceCard);
    column->addWidget(PanelTitel);

    PanelErstelltAm = MakePanel(this, "PanelErstelltAm");
    LabelGeaendertAm = MakeLabel(PanelErstelltAm, "LabelGeaendertAm", "");
    LabelGeaendertAm->setToolTip(QStringLiteral("Datum der letzten Bearbeitung"));
    IconErstelldatum =
        MakeImage(PanelErstelltAm, "IconErstelldatum", "created_date", "Erstelldatum", 16);
    LabelErstelltAm = MakeLabel(PanelErstelltAm, "LabelErstelltAm", "");
    LabelErstelltAm->setToolTip(QStringLiteral("Erstelldatum"));
    auto* dates = new QHBoxLayout(PanelErstelltAm);
    dates->setContentsMargins(8, 0, 8, 0);
    dates->addWidget(LabelGeaendertAm);
    dates->addStretch();
    dates->addWidget(IconErstelldatum);
    dates->addWidget(LabelErstelltAm);
    column->addWidget(PanelErstelltAm);
}

void NoteEditorPanel::BuildEditor(QVBoxLayout* column) {
    PanelEditor = MakePanel(this, "PanelEditor");
    Feldinhalt = Named(new RichTextMemo(PanelEditor), "Feldinhalt");
    // Nothing is shown yet, so nothing may be typed.
    Feldinhalt->SetReadOnlyReason(ReadOnlyReason::kNoCurrentRecord, true);
    // Only plain text is taken in; the formatting comes from the panel's own rendering.
    Feldinhalt->setAcceptRichText(false);
    Feldinhalt->setFrameShape(QFrame::NoFrame);
    // A custom menu policy makes the editor emit customContextMenuRequested, which ConnectEditor
    // forwards as PopupMenuAsked.
    Feldinhalt->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* editor = new QVBoxLayout(PanelEditor);
    editor->setContentsMargins(0, 0, 0, 0);
    editor->addWidget(Feldinhalt);
    // Stretch factor 1 gives the editor all the spare height of the column.
    column->addWidget(PanelEditor, 1);

    PanelVergebeneKeywords = MakeLabel(this, "PanelVergebeneKeywords", "");
    PanelVergebeneKeywords->setToolTip(QStringLiteral("vergebene Schlagwörter"));
    // Shown only when keywords are to be listed; a click on it renders the text with keyword
    // highlighting.
    PanelVergebeneKeywords->hide();
    column->addWidget(PanelVergebeneKeywords);
}

void NoteEditorPanel::BuildLinks(QVBoxLayout* column) {
    IconResizeVerweise = MakeBevel(this, "IconResizeVerweise");
    column->addWidget(IconResizeVerweise);

    PanelUnterDemText = MakePanel(this, "PanelUnterDemText");
    LabelVerweise = MakeLabel(PanelUnterDemText, "LabelVerweise", "Verweise auf diese Notiz:");
    QFrame* treePanel = MakePanel(PanelUnterDemText, "PanelVerweiseAufDieseSeite");
    BaumVerweise = MakeLinkTree(treePanel, "BaumVerweise");
    BaumVerweise2 = MakeLinkTree(treePanel, "BaumVerweise2");
    BaumVerweise3 = MakeLinkTree(treePanel, "BaumVerweise3");
    auto* trees = new QHBoxLayout(treePanel);
    trees->setContentsMargins(0, 0, 0, 0);
    for (QTreeWidget* tree : {BaumVerweise, BaumVerweise2, BaumVerweise3}) {
        trees->addWidget(tree);
    }
    auto* links = new QVBoxLayout(PanelUnterDemText);
    links->setContentsMargins(8, 0, 0, 0);
    links->addWidget(LabelVerweise);
    links->addWidget(treePanel, 1);
    // Without links the panel is a hairline; the refresh sizes it for the links it lists.
    PanelUnterDemText->setFixedHeight(1);
    LabelVerweise->hide();
    column->addWidget(PanelUnterDemText);

    IconResizeVerweise1 = MakeBevel(this, "IconResizeVerweise1");
    column->addWidget(IconResizeVerweise1);
}

void NoteEditorPanel::BuildCitationPanel() {
    // The citation panel floats over the top of the editor in the reference view.
    PanelVollzitat2 = MakePanel(this, "PanelVollzitat2");
    LabelVollzitat = MakeLabel(PanelVollzitat2, "LabelVollzitat", "");
    // Long citations wrap within the panel's width.
    LabelVollzitat->setWordWrap(true);
    QLabel* copyCitation = MakeImage(PanelVollzitat2, "IconPictureZitat", "copy_citation",
                                     "Quellenhinweis in die Zwischenablage kopieren");
    auto* citation = new QHBoxLayout(PanelVollzitat2);
    citation->addWidget(LabelVollzitat, 1);
    citation->addWidget(copyCitation, 0, Qt::AlignTop);
    // The panel's height is fixed at 110 and its current width is kept; PlaceCitationPanel sets
    // its width and place later.
    PanelVollzitat2->resize(PanelVollzitat2->width(), 110);
    PanelVollzitat2->hide();
}

void NoteEditorPanel::ConnectLinks() {
    connect(BaumVerweise, &QTreeWidget::itemClicked, this,
            Handled(seams_, [this] { BaumVerweiseClick(); }));
    connect(BaumVerweise2, &QTreeWidget::itemClicked, this,
            Handled(seams_, [this] { BaumVerweise2Click(); }));
    connect(BaumVerweise3, &QTreeWidget::itemClicked, this,
            Handled(seams_, [this] { BaumVerweise3Click(); }));
    for (int i = 0; i < kBacklinkTreeCount; ++i) {
        // Drags are judged over each tree's viewport, so each of the three trees accepts the same
        // sources.
        AcceptDragsWhen(BacklinkTree(i)->viewport(),
                        [this](const QObject* source) { return BaumVerweiseDragOver(source); });
    }
}

void NoteEditorPanel::ShowBacklinkPanel() {
    // The layout depends on the editor's width, so the panel must be laid out again when the width
    // changes.
    const BacklinkLayout layout = LayOutBacklinks(state_.BacklinkTable, Feldinhalt->width());
    for (int i = 0; i < kBacklinkTrees; ++i) {
        QTreeWidget* tree = BacklinkTree(i);
        tree->clear();
        for (const std::string& text : layout.trees[i]) {
            auto* node = new QTreeWidgetItem(tree, QStringList{QString::fromStdString(text)});
            // A style may draw item text in its own colour; a link stays blue.
            node->setForeground(0, kLinkColour);
        }
        // A tree's width is fixed only when the layout gives one; otherwise it keeps its old
        // width.
        if (layout.treeWidths[i]) {
            tree->setFixedWidth(*layout.treeWidths[i]);
        }
        // The first tree spans the panel while it is the only column; the others, keeping their
        // old widths, would be drawn over it.
        tree->setVisible(i < layout.columns);
    }
    // The panel's height comes from the layout, so it can grow from the single hairline it starts
    // at.
    PanelUnterDemText->setFixedHeight(layout.panelHeight);
    // The heading shows only when there is at least one link.
    LabelVerweise->setVisible(layout.count > 0);
    // Without links the line still holds its place, but draws nothing.
    IconResizeVerweise->setFrameShape(layout.lineDrawn ? QFrame::HLine : QFrame::NoFrame);
    IconResizeVerweise->show();
}

void NoteEditorPanel::BaumVerweiseClick() {
    FollowBacklinkNode(0);
}

void NoteEditorPanel::BaumVerweise2Click() {
    FollowBacklinkNode(1);
}

void NoteEditorPanel::BaumVerweise3Click() {
    FollowBacklinkNode(2);
}

void NoteEditorPanel::FollowBacklinkNode(int treeIndex) {
    QTreeWidgetItem* node = BacklinkTree(treeIndex)->currentItem();
    // Nothing happens unless the tree has a current node that is also selected.
    if (node == nullptr || !node->isSelected()) {
        return;
    }
    // The nodes of the three trees are the table's entries in order.
    int entry = BacklinkTree(treeIndex)->indexOfTopLevelItem(node) + 1;
    for (int before = 0; before < treeIndex; ++before) {
        entry += BacklinkTree(before)->topLevelItemCount();
    }
    // Entries outside 1 to kBacklinkEntries are ignored, so the table is read only within those
    // bounds.
    if (entry < 1 || entry > kBacklinkEntries) {
        return;
    }
    FollowLink(state_.BacklinkTable[entry].link);
}

bool NoteEditorPanel::BaumVerweiseDragOver(const QObject* source) const {
    // A null source is never accepted; only the window's result list is.
    return source != nullptr && source == window_.ResultList();
}

}  // namespace tq
