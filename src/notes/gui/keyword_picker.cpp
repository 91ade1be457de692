/*
 * Runs the floating keyword panel. It offers the keywords in state_.KeywordList, filtered against
 * the editor's text and the typed fragment, and inserts a clicked keyword at the editor's caret.
 * It also adds and removes keywords, saving the list after each change. IconSchlagwortClick both
 * opens and resets the panel: it commits the editor's text, sorts the list, fills it, places the
 * panel and focuses the filter box. Adding and removing both end in it, while the filter box calls
 * ShowOffered directly.
 */
#include "notes/gui/keyword_picker.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "base/program_error.h"
#include "base/run_handler.h"
#include "notes/keywords.h"
#include "platform/form_building.h"
#include "platform/widget_events.h"

namespace tq {

namespace {

// The panel's left edge goes 120 left of the tabs' right edge, so with tabs 500 wide it opens at
// x=380 and keeps its current y.
constexpr int kOpenLeftOfTabsEdge = 120;

}  // namespace

KeywordPicker::KeywordPicker(ProgramState& state, Seams& seams, KeywordPickerWindow& window,
                             QWidget* parent)
    : QFrame(parent), state_(state), seams_(seams), window_(window) {
    setObjectName(QStringLiteral("PanelAddKeyword"));
    // The rounded frame is drawn by paintEvent.
    setFrameShape(QFrame::NoFrame);
    // The background is filled here, and paintEvent draws the border on top of the fill.
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    QLabel* caption = MakeLabel(this, "Label5", "Schlagwörter (F6)");
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    AddKeywordsWeg = MakeImage(this, "AddKeywordsWeg", "close", "", 16);
    column->addLayout(MakeRow({caption, AddKeywordsWeg}));
    frag = Named(new QLineEdit(this), "frag");
    Alles1 = MakeImage(this, "Alles1", "close", "Suche löschen (alle anzeigen)", 16);
    column->addLayout(MakeRow({frag, Alles1}));
    ListeSchlagwoerter = Named(new QListWidget(this), "ListeSchlagwoerter");
    // The list sorts its own rows, whatever order OfferedKeywords returns.
    ListeSchlagwoerter->setSortingEnabled(true);
    column->addWidget(ListeSchlagwoerter, 1);
    Image6 = MakeImage(this, "Image6", "new", "neues Schlagwort definieren");
    Image8 = MakeImage(this, "Image8", "delete", "Schlagwort entfernen");
    Button2 = MakeButton(this, "Button2", "OK");
    column->addLayout(MakeRow({Image6, Image8, Button2}));
    resize(260, 420);
    hide();

    // The close image and OK do the same thing: they hide the panel and give the focus to the
    // search box.
    OnClick(AddKeywordsWeg, Handled(seams_, [this] { AddKeywordsWegClick(); }));
    connect(Button2, &QPushButton::clicked, this,
            Handled(seams_, [this] { AddKeywordsWegClick(); }));
    OnClick(Alles1, Handled(seams_, [this] { Alles1Click(); }));
    OnKeyUp(frag, Handled(seams_, [this](int) { fragKeyUp(); }));
    connect(ListeSchlagwoerter, &QListWidget::itemClicked, this,
            Handled(seams_, [this] { ListeSchlagwoerterClick(); }));
    OnClick(Image6, Handled(seams_, [this] { Image6Click(); }));
    OnClick(Image8, Handled(seams_, [this] { Image8Click(); }));
}

void KeywordPicker::LoadKeywordList() {
    // Only a FileError is caught here, and other exceptions pass on to the caller.
    try {
        LoadKeywordsInto(state_);
    } catch (const FileError& error) {
        // The start-up goes on without keywords rather than stop half way.
        state_.KeywordList.clear();
        seams_.ShowMessageBubble(error.what());
    }
}

void KeywordPicker::IconSchlagwortClick() {
    // The editor's text is committed before ShowOffered reads EditorText.
    window_.CommitEditedText();
    SortKeywords(state_.KeywordList);
    ShowOffered({});
    frag->clear();
    move(window_.SearchTabsWidth() - kOpenLeftOfTabsEdge, y());
    show();
    raise();
    frag->setFocus();
}

void KeywordPicker::Alles1Click() {
    IconSchlagwortClick();
}

void KeywordPicker::fragKeyUp() {
    const std::string filter = frag->text().toStdString();
    // An emptied filter leaves the last filtered list as it is.
    if (!filter.empty()) {
        ShowOffered(filter);
    }
}

void KeywordPicker::ShowOffered(std::string_view filter) {
    ListeSchlagwoerter->clear();
    for (const std::string& word :
         OfferedKeywords(state_.KeywordList, window_.EditorText(), filter)) {
        ListeSchlagwoerter->addItem(QString::fromStdString(word));
    }
}

// A keyword of zero or one byte is not inserted. The filter box is emptied either way, but the
// list keeps its last filter because an empty box filters nothing.
void KeywordPicker::ListeSchlagwoerterClick() {
    const QListWidgetItem* item = ListeSchlagwoerter->currentItem();
    if (item != nullptr) {
        const std::string keyword = item->text().toStdString();
        if (keyword.size() > 1) {
            window_.InsertKeywordAtCaret(keyword);
        }
    }
    frag->clear();
    frag->setFocus();
}

// A cancelled prompt becomes an empty string. When AddKeyword returns false, nothing is saved and
// the panel stays as it is.
void KeywordPicker::Image6Click() {
    const std::string typed =
        seams_.AskForText("Schlagwort", "neues Schlagwort:", "").value_or(std::string());
    if (!AddKeyword(state_.KeywordList, typed)) {
        return;
    }
    SaveChangedKeywords(state_);
    IconSchlagwortClick();
}

void KeywordPicker::Image8Click() {
    const std::string typed =
        seams_.AskForText("Schlagwort aus der Liste nehmen", "Schlagwort:", "")
            .value_or(std::string());
    // A cancelled prompt is passed on as an empty name.
    RemoveKeyword(state_.KeywordList, typed);
    // Written also when nothing matched, so the file always shows the list.
    SaveChangedKeywords(state_);
    IconSchlagwortClick();
}

void KeywordPicker::AddKeywordsWegClick() {
    hide();
    window_.FocusSearchBox();
}

// The border is drawn after the base frame, 3 wide with corner radius 10, on the widget's whole
// rectangle.
void KeywordPicker::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(0xC1, 0xC1, 0xC1), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(0, 0, width(), height()), 10, 10);
}

}  // namespace tq
