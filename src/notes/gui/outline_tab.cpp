/*
 * Builds the outline tab, a tool panel over a tree of outline nodes, and sends its clicks, drops
 * and focus changes to OutlineTab's handlers. ShowTree rebuilds the tree widget's items from
 * tree_, and each item carries its node id under kNodeIdRole. It is the ids, not the item
 * pointers, that let a rebuilt view find its former expanded and selected nodes; an id of 0 means
 * no node. An event filter recolours the selection when the tree gains or loses the focus. On the
 * viewport it accepts every drag and hands each drop to GliederungDragDrop, having worked out the
 * drag's source. The destructor removes both filters before it stops handling the controls.
 */
#include "notes/gui/outline_tab.h"

#include <QBoxLayout>
#include <QColor>
#include <QComboBox>
#include <QDropEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>
#include <set>

#include "base/run_handler.h"
#include "notes/gui/outline_node_delegate.h"
#include "notes/gui/result_row_drag.h"
#include "platform/form_building.h"
#include "platform/hover_highlight.h"
#include "platform/widget_events.h"

namespace tq {

namespace {

// The node's id rides on its item, so a rebuilt view finds its expanded and selected nodes.
constexpr int kNodeIdRole = Qt::UserRole;

// A null item gives 0, and so does an item whose role holds no id, because toInt of an invalid
// QVariant is 0.
int NodeIdOf(const QTreeWidgetItem* item) {
    return item == nullptr ? 0 : item->data(0, kNodeIdRole).toInt();
}

// Visits depth first in pre-order, each parent before its children; the starting item has the
// depth that is passed in.
void ForEachItem(QTreeWidgetItem* item, const std::function<void(QTreeWidgetItem*, int)>& visit,
                 int depth) {
    visit(item, depth);
    for (int child = 0; child < item->childCount(); ++child) {
        ForEachItem(item->child(child), visit, depth + 1);
    }
}

// Top-level items get depth 0, so the depth counts the levels below the top.
void ForEachItem(QTreeWidget* tree, const std::function<void(QTreeWidgetItem*, int)>& visit) {
    for (int top = 0; top < tree->topLevelItemCount(); ++top) {
        ForEachItem(tree->topLevelItem(top), visit, 0);
    }
}

// Builds the whole subtree before the item reaches the tree. Once added, the item belongs to the
// tree widget, so clear() deletes it.
QTreeWidgetItem* MakeItem(const OutlineNode& node) {
    auto* item = new QTreeWidgetItem({QString::fromStdString(node.text)});
    item->setData(0, kNodeIdRole, node.id);
    for (const OutlineNode& child : node.children) {
        item->addChild(MakeItem(child));
    }
    return item;
}

// While the tree has the focus its selection is dark blue, else light grey.
void ColourSelection(QTreeWidget* tree, bool active) {
    QPalette colours = tree->palette();
    // Navy or silver highlight, with white or black text to match.
    colours.setColor(QPalette::Highlight,
                     active ? QColor(0x00, 0x00, 0x80) : QColor(0xC0, 0xC0, 0xC0));
    colours.setColor(QPalette::HighlightedText, active ? QColor(Qt::white) : QColor(Qt::black));
    tree->setPalette(colours);
}

}  // namespace

OutlineTab::OutlineTab(ProgramState& state, Seams& seams, OutlineTabWindow& window, QWidget* parent)
    : QWidget(parent), state_(state), seams_(seams), window_(window) {
    setObjectName(QStringLiteral("SeiteGliederung"));
    // BuildTools creates the layout of this widget; the cast to QVBoxLayout further down relies on
    // it.
    BuildTools();

    Gliederung = Named(new QTreeWidget(this), "Gliederung");
    Gliederung->setHeaderHidden(true);
    Gliederung->setIndentation(20);
    // A node's key stands far to the right of its title; cut off, it leaves no "…" behind.
    Gliederung->setTextElideMode(Qt::ElideNone);
    // The delegate has the tree as its parent and is deleted with it.
    Gliederung->setItemDelegate(new OutlineNodeDelegate(Gliederung));
    Gliederung->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont font = Gliederung->font();
    font.setFamily(QStringLiteral("Arial"));
    Gliederung->setFont(font);
    Gliederung->setDragEnabled(true);
    Gliederung->setAcceptDrops(true);
    Gliederung->viewport()->setAcceptDrops(true);
    Gliederung->setDragDropMode(QAbstractItemView::DragDrop);
    // The tree moves its nodes itself on a drop; a move action would make the view remove the
    // dragged rows once more.
    Gliederung->setDefaultDropAction(Qt::CopyAction);
    // A right click only emits customContextMenuRequested, which ConnectTools turns into
    // PopupMenuAsked.
    Gliederung->setContextMenuPolicy(Qt::CustomContextMenu);
    // Focus events arrive at the tree itself and drag-and-drop events at its viewport, so both
    // need the filter.
    Gliederung->installEventFilter(this);
    Gliederung->viewport()->installEventFilter(this);
    ColourSelection(Gliederung, false);
    // With stretch 1 the tree takes all the height that the tool panel leaves.
    static_cast<QVBoxLayout*>(layout())->addWidget(Gliederung, 1);
    ConnectTools();
}

OutlineTab::~OutlineTab() {
    // Once the filters are removed, events from the tree's teardown no longer reach eventFilter.
    Gliederung->removeEventFilter(this);
    Gliederung->viewport()->removeEventFilter(this);
    StopHandlingControls(this);
}

void OutlineTab::BuildTools() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 0);

    QFrame* tools = MakePanel(this, "PanelGliederungIcons");
    auto* rows = new QVBoxLayout(tools);
    rows->setContentsMargins(4, 0, 4, 4);
    ComboBox1 = Named(new QComboBox(tools), "ComboBox1");
    AnzahlGliederungItems = MakeLabel(tools, "AnzahlGliederungItems", "");
    // The count label sits beside the combo box; ShowNodeCount fills it.
    rows->addLayout(MakeRow({ComboBox1, AnzahlGliederungItems}));

    ButtonGliederungLevel1 = MakeButton(tools, "ButtonGliederungLevel1", "1");
    ButtonGliederungLevel2 = MakeButton(tools, "ButtonGliederungLevel2", "2");
    ButtonGliederungLevel3 = MakeButton(tools, "ButtonGliederungLevel3", "3");
    ButtonGliederungLevelAll = MakeButton(tools, "ButtonGliederungLevelAll", "...");
    for (QPushButton* level : {ButtonGliederungLevel1, ButtonGliederungLevel2,
                               ButtonGliederungLevel3, ButtonGliederungLevelAll}) {
        // The fixed width keeps the four level buttons small and equal.
        level->setFixedWidth(28);
    }
    ImageNachOben = MakeImage(tools, "ImageNachOben", "outline_up");
    ImageNachUnten = MakeImage(tools, "ImageNachUnten", "outline_down");
    Image2 = MakeImage(tools, "Image2", "outline_out");
    Image7 = MakeImage(tools, "Image7", "outline_in");
    rows->addLayout(
        MakeRow({ButtonGliederungLevel1, ButtonGliederungLevel2, ButtonGliederungLevel3,
                 ButtonGliederungLevelAll, ImageNachOben, ImageNachUnten, Image2, Image7}));

    IconHerausnehmen1 = MakeImage(tools, "IconHerausnehmen1", "outline_in");
    CaptionSeiteGliedern = MakeLabel(tools, "CaptionSeiteGliedern", "Notiz gliedern");
    IconHerausnehmen = MakeImage(tools, "IconHerausnehmen", "outline_out");
    LabelHerausnehmen = MakeLabel(tools, "LabelHerausnehmen", "Notiz herausnehmen");
    IconHerausnehmen2 = MakeImage(tools, "IconHerausnehmen2", "print");
    LabelHerausnehmen1 = MakeLabel(tools, "LabelHerausnehmen1", "Drucken");
    // Three captioned tools do not fit side by side in the panel's default width, so printing
    // gets a row of its own rather than clipping a caption.
    rows->addLayout(
        MakeRow({IconHerausnehmen1, CaptionSeiteGliedern, IconHerausnehmen, LabelHerausnehmen}));
    rows->addLayout(MakeRow({IconHerausnehmen2, LabelHerausnehmen1}));
    for (QWidget* tool : std::initializer_list<QWidget*>{
             ImageNachOben, ImageNachUnten, Image2, Image7, IconHerausnehmen1, CaptionSeiteGliedern,
             IconHerausnehmen, LabelHerausnehmen, IconHerausnehmen2, LabelHerausnehmen1}) {
        // The hover highlight goes only on the clickable icons and captions, not on the level
        // buttons or the combo box.
        AddHoverHighlight(tool);
    }
    column->addWidget(tools);
}

void OutlineTab::ConnectTools() {
    connect(ComboBox1, &QComboBox::activated, this,
            Handled(seams_, [this](int index) { ComboBox1Change(index); }));
    // Level 0 stands for the "..." button, which shows every level.
    const std::pair<QPushButton*, int> levels[] = {{ButtonGliederungLevel1, 1},
                                                   {ButtonGliederungLevel2, 2},
                                                   {ButtonGliederungLevel3, 3},
                                                   {ButtonGliederungLevelAll, 0}};
    for (const auto& [button, shown] : levels) {
        connect(button, &QPushButton::clicked, this,
                Handled(seams_, [this, shown = shown] { ShowLevels(shown); }));
    }
    OnClick(ImageNachOben, Handled(seams_, [this] { ImageNachObenClick(); }));
    OnClick(ImageNachUnten, Handled(seams_, [this] { ImageNachUntenClick(); }));
    OnClick(Image2, Handled(seams_, [this] { Image2Click(); }));
    OnClick(Image7, Handled(seams_, [this] { Image7Click(); }));
    for (QLabel* removal : {IconHerausnehmen, LabelHerausnehmen}) {
        OnClick(removal, Handled(seams_, [this] { LabelHerausnehmenClick(); }));
    }
    for (QLabel* crossReference : {IconHerausnehmen1, CaptionSeiteGliedern}) {
        // This tool emits CrossReferenceAsked rather than calling a handler of this class.
        OnClick(crossReference, Handled(seams_, [this] { Q_EMIT CrossReferenceAsked(); }));
    }
    for (QLabel* print : {IconHerausnehmen2, LabelHerausnehmen1}) {
        OnClick(print, Handled(seams_, [this] { PanelGliederungKopfClick(); }));
    }
    connect(Gliederung, &QTreeWidget::itemClicked, this,
            Handled(seams_, [this] { GliederungClick(); }));
    connect(Gliederung, &QWidget::customContextMenuRequested, this,
            Handled(seams_, [this](QPoint position) {
                // The signal gives the position in viewport coordinates, which is why it is mapped
                // to the screen through the viewport.
                Q_EMIT PopupMenuAsked(Gliederung, Gliederung->viewport()->mapToGlobal(position));
            }));
}

bool OutlineTab::IsShown() const {
    return window_.OutlineTabShown();
}

int OutlineTab::SelectedNodeId() const {
    const QList<QTreeWidgetItem*> selected = Gliederung->selectedItems();
    // Of a multiple selection only the first item counts; no selection gives 0.
    return selected.isEmpty() ? 0 : NodeIdOf(selected.first());
}

void OutlineTab::SelectNode(int id) {
    // Clearing first means an unknown id, or 0, leaves nothing selected.
    Gliederung->clearSelection();
    if (QTreeWidgetItem* item = ItemOf(id)) {
        Gliederung->setCurrentItem(item);
        item->setSelected(true);
    }
}

QTreeWidgetItem* OutlineTab::ItemOf(int id) const {
    QTreeWidgetItem* found = nullptr;
    if (id != 0) {
        // The whole tree is walked even after a match, but only the first item with the id is
        // kept.
        ForEachItem(Gliederung, [&found, id](QTreeWidgetItem* item, int) {
            if (found == nullptr && NodeIdOf(item) == id) {
                found = item;
            }
        });
    }
    return found;
}

int OutlineTab::NodeAt(QPoint position) const {
    return NodeIdOf(Gliederung->itemAt(position));
}

void OutlineTab::ShowTree() {
    // The expanded ids and the selected id are collected before clear() deletes the items.
    // Afterwards each new item is expanded only if its id was expanded before, so nodes new to the
    // tree start collapsed.
    std::set<int> expanded;
    ForEachItem(Gliederung, [&expanded](QTreeWidgetItem* item, int) {
        if (item->isExpanded()) {
            expanded.insert(NodeIdOf(item));
        }
    });
    const int selected = SelectedNodeId();
    Gliederung->clear();
    for (const OutlineNode& node : tree_.TopLevel()) {
        Gliederung->addTopLevelItem(MakeItem(node));
    }
    ForEachItem(Gliederung, [&expanded](QTreeWidgetItem* item, int) {
        item->setExpanded(expanded.contains(NodeIdOf(item)));
    });
    SelectNode(selected);
}

void OutlineTab::ExpandWithDescendants(int id) {
    if (QTreeWidgetItem* item = ItemOf(id)) {
        ForEachItem(
            item, [](QTreeWidgetItem* each, int) { each->setExpanded(true); }, 0);
    }
}

void OutlineTab::FoldAfterLoad() {
    // For example, 21 nodes after a load start collapsed and 20 start fully expanded.
    if (tree_.NodeCount() > 20) {
        Gliederung->collapseAll();
    } else {
        Gliederung->expandAll();
    }
}

void OutlineTab::ShowNodeCount() {
    AnzahlGliederungItems->setText(QString::number(tree_.NodeCount()) + QStringLiteral(" Notizen"));
}

// Level 1 collapses everything, leaving the top level. Level 0 expands everything. Level 2 expands
// everything, then collapses the items at depth 1, so two levels show; level 3 collapses depth 2
// and shows three.
void OutlineTab::ShowLevels(int levels) {
    if (levels == 1) {
        Gliederung->collapseAll();
    } else {
        Gliederung->expandAll();
        if (levels > 1) {
            ForEachItem(Gliederung, [levels](QTreeWidgetItem* item, int depth) {
                if (depth == levels - 1) {
                    item->setExpanded(false);
                }
            });
        }
    }
    const std::pair<QPushButton*, int> buttons[] = {{ButtonGliederungLevel1, 1},
                                                    {ButtonGliederungLevel2, 2},
                                                    {ButtonGliederungLevel3, 3},
                                                    {ButtonGliederungLevelAll, 0}};
    // The button whose level matches is bold and the others are not, so the bold one marks the
    // level last chosen.
    for (const auto& [button, shown] : buttons) {
        QFont font = button->font();
        font.setBold(shown == levels);
        button->setFont(font);
    }
}

void OutlineTab::PanelGliederungKopfClick() {
    window_.OpenPrintOptions();
}

void OutlineTab::SetListFontSize(int size) {
    QFont font = Gliederung->font();
    font.setPointSize(size);
    Gliederung->setFont(font);
    RedrawTree();
}

void OutlineTab::RedrawTree() {
    Gliederung->viewport()->update();
}

void OutlineTab::DeselectNodesNotStartingWith(const QString& title) {
    for (QTreeWidgetItem* node : Gliederung->selectedItems()) {
        // The prefix test is case-sensitive, the default of QString::startsWith.
        if (!node->text(0).startsWith(title)) {
            node->setSelected(false);
        }
    }
}

void OutlineTab::GreySelection() {
    QPalette grey = Gliederung->palette();
    // The grey lasts until the next focus change, when ColourSelection sets the colours again.
    grey.setColor(QPalette::Highlight, QColor(0x80, 0x80, 0x80));
    Gliederung->setPalette(grey);
    RedrawTree();
}

void OutlineTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Coming to the outline, the refresh gives the focus to the editor.
    window_.SetFocusTarget(FocusControl::kFeldInhalt);
}

bool OutlineTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Gliederung) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            ColourSelection(Gliederung, event->type() == QEvent::FocusIn);
        }
        // Returning false lets the tree handle its focus events as usual.
        return false;
    }
    if (Gliederung != nullptr && watched == Gliederung->viewport()) {
        switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove:
                // Every drag is welcome; the drop decides what it means.
                static_cast<QDropEvent*>(event)->acceptProposedAction();
                return true;
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                // A row of the result list is known by its data: the platform does not name the
                // source of every drag.
                const QObject* source = IsResultRowOfThisProgram(drop->mimeData())
                                            ? window_.ResultList()
                                            : drop->source();
                // The drop position is in viewport coordinates, rounded to whole pixels.
                RunHandler(seams_, [&] { GliederungDragDrop(source, drop->position().toPoint()); });
                drop->setDropAction(Qt::CopyAction);
                drop->accept();
                // Returning true keeps QTreeWidget's own drop handling from running, so the nodes
                // move only through GliederungDragDrop.
                return true;
            }
            default:
                break;
        }
    }
    // All other events, on the viewport or on any other watched object, go to the base class.
    return QWidget::eventFilter(watched, event);
}

}  // namespace tq
