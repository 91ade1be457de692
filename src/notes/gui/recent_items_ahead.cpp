#include "notes/gui/recent_items_ahead.h"

#include <QAbstractEventDispatcher>
#include <system_error>

namespace tq {

RecentItemsAhead::~RecentItemsAhead() {
    QObject::disconnect(idle_);
    gate_.Disarm();
    Wait();
}

void RecentItemsAhead::StartWhenIdle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr) {
        return;
    }
    QObject::disconnect(idle_);
    idle_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] {
        QObject::disconnect(idle_);
        // Only the application's own loop: a handler that runs a loop of its own (a dialog)
        // goes on with its work after it, with no event in between to wait for the read.
        if (EventGate::EventsUnderWay() == 0) {
            Start();
        }
    });
}

void RecentItemsAhead::Start() {
    try {
        reader_ = std::jthread([this] {
            try {
                read_ = ReadRecentItems(state_);
            } catch (const std::exception&) {
                read_.reset();  // the list reads them itself
            }
        });
    } catch (const std::system_error&) {
        return;  // no thread to be had: the list reads them itself
    }
    gate_.Arm([this] { Wait(); });
}

void RecentItemsAhead::Wait() {
    if (reader_.joinable()) {
        reader_.join();
    }
}

std::optional<RecentItemsRead> RecentItemsAhead::Take() {
    QObject::disconnect(idle_);
    gate_.Disarm();
    Wait();
    std::optional<RecentItemsRead> read = std::move(read_);
    read_.reset();
    if (read && !StillHolds(*read, state_)) {
        read.reset();
    }
    return read;
}

}  // namespace tq
