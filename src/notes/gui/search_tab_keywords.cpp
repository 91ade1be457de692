#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <string>
#include <vector>

#include "base/run_handler.h"
#include "notes/gui/search_tab.h"
#include "notes/keywords.h"
#include "platform/string_grid.h"
#include "platform/widget_events.h"

namespace tq {

namespace {

constexpr int kCombinedKeywordItemHeight = 17;

void FillList(QListWidget* list, const std::vector<std::string>& words) {
    list->clear();
    for (const std::string& word : words) {
        auto* item = new QListWidgetItem(QString::fromStdString(word));
        item->setSizeHint(QSize(0, kCombinedKeywordItemHeight));
        list->addItem(item);
    }
}

}  // namespace

void SearchTab::ConnectCombinedKeywords(QLabel* combine) {
    OnClick(combine, Handled(seams_, [this] { Image5Click(); }));
    connect(ListeKombinierterSchlagwoerter, &QListWidget::itemClicked, this,
            Handled(seams_, [this] { ListeKombinierterSchlagwoerterClick(); }));
}

void SearchTab::Image5Click() {
    ListeKombinierterSchlagwoerter->clear();
    ListeKombinierterSchlagwoerter->setSortingEnabled(false);
    if (!PanelKombinierterSchlagwoerter->isHidden()) {
        HideCombinedKeywords();
        return;
    }
    const std::string query = SuchEingabe->text().toStdString();
    if (query.empty()) {
        // Every keyword: each begins with the empty text.
        FillList(ListeKombinierterSchlagwoerter, KeywordsBeginningWith(state_.KeywordList, ""));
    } else {
        FillList(ListeKombinierterSchlagwoerter,
                 CombinedKeywords(state_, Liste->RowCount(), query));
    }
    ListeKombinierterSchlagwoerter->setSortingEnabled(true);
    PanelKombinierterSchlagwoerter->setFixedHeight(
        CombinedKeywordPanelHeight(ListeKombinierterSchlagwoerter->count()));
    PanelKombinierterSchlagwoerter->show();
    // The result list makes room for the panel instead of running under the options below it.
    window_.ArrangeForListLook();
}

void SearchTab::ListeKombinierterSchlagwoerterClick() {
    const QListWidgetItem* item = ListeKombinierterSchlagwoerter->currentItem();
    if (item != nullptr && item->text().toUtf8().size() > 1) {
        SuchEingabe->setText(SuchEingabe->text() + u' ' + item->text());
        SuchEingabeClick();
    }
    HideCombinedKeywords();
}

void SearchTab::OfferKeywordsForLetter() {
    const std::string query = SuchEingabe->text().toStdString();
    // Only a single ASCII letter: a two-byte letter such as "ä" offers nothing new.
    if (query.size() == 1) {
        FillList(ListeKombinierterSchlagwoerter, KeywordsBeginningWith(state_.KeywordList, query));
    }
    // The list fills its panel, so the panel takes the height that fits the offered keywords;
    // a hidden panel gets its height when it is shown.
    if (PanelKombinierterSchlagwoerter->isHidden()) {
        return;
    }
    const int height = CombinedKeywordListHeight(ListeKombinierterSchlagwoerter->count(),
                                                 kCombinedKeywordItemHeight);
    if (height != PanelKombinierterSchlagwoerter->maximumHeight()) {
        PanelKombinierterSchlagwoerter->setFixedHeight(height);
        window_.ArrangeForListLook();
    }
}

}  // namespace tq
