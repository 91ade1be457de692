#include "notes/gui/search_texts_ahead.h"

#include <QCoreApplication>
#include <QTimer>
#include <utility>

namespace tq {

SearchTextsAhead::SearchTextsAhead(ProgramState& state, SearchTextBuild::RowCallback beforeStoring,
                                   QObject* parent)
    : QObject(parent), state_(state), build_(std::move(beforeStoring)), restart_(new QTimer(this)) {
    restart_->setSingleShot(true);
    connect(restart_, &QTimer::timeout, this, [this] { Start(); });
    // What runs after the loop has ended is no event either.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { Stop(); });
}

SearchTextsAhead::~SearchTextsAhead() {
    Stop();
}

void SearchTextsAhead::Start() {
    if (state_.SearchIndexCursor >= state_.TableCapacity) {
        return;
    }
    // Only from the application's own loop: a handler that runs a loop of its own (a dialog, a
    // wait) goes on with its work after it, with no event in between to stop the build.
    if (EventGate::EventsUnderWay() > 1) {
        restart_->start(kRetryInNestedLoopMs);
        return;
    }
    build_.Start(state_);
    gate_.Arm([this] {
        build_.Stop();
        restart_->start(0);
    });
}

bool SearchTextsAhead::Running() const {
    return build_.Running();
}

void SearchTextsAhead::Stop() {
    gate_.Disarm();
    restart_->stop();
    build_.Stop();
}

}  // namespace tq
