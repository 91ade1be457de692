#include "notes/gui/search_texts_ahead.h"

#include <QTimer>
#include <utility>

namespace tq {

SearchTextsAhead::SearchTextsAhead(ProgramState& state, SearchTextBuild::RowCallback beforeStoring,
                                   QObject* parent)
    : QObject(parent), state_(state), build_(std::move(beforeStoring)), restart_(new QTimer(this)) {
    restart_->setSingleShot(true);
    restart_->setInterval(0);
    connect(restart_, &QTimer::timeout, this, [this] { Start(); });
}

SearchTextsAhead::~SearchTextsAhead() {
    Stop();
}

void SearchTextsAhead::Start() {
    if (state_.SearchIndexCursor >= state_.TableCapacity) {
        return;
    }
    build_.Start(state_);
    gate_.Arm([this] {
        build_.Stop();
        restart_->start();
    });
}

void SearchTextsAhead::Stop() {
    gate_.Disarm();
    restart_->stop();
    build_.Stop();
}

}  // namespace tq
