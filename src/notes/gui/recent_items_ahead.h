#pragma once

#include <QMetaObject>
#include <optional>
#include <thread>

#include "notes/recent_items_read.h"
#include "platform/event_gate.h"
#include "storage/program_state.h"

namespace tq {

// Reads the recent items on other threads while the window, just shown, waits for the start-up's
// second step, so that its first list finds them read.
//
// No record changes while they are read: before the window handles any event, painting aside
// (which reads the result list, never a record), it waits for the read to end. What was read is
// taken only while it still describes the records.
class RecentItemsAhead {
  public:
    explicit RecentItemsAhead(const ProgramState& state) : state_(state) {}
    // Waits for a read under way.
    ~RecentItemsAhead();
    RecentItemsAhead(const RecentItemsAhead&) = delete;
    RecentItemsAhead& operator=(const RecentItemsAhead&) = delete;

    // Begins reading the next time the application's own loop waits for events, once the window
    // is shown; a loop that never runs reads nothing.
    void StartWhenIdle();
    // What was read, when it still holds; waits for the read first. A read not yet begun is
    // given up. Gives a read once.
    std::optional<RecentItemsRead> Take();

  private:
    void Start();
    void Wait();

    const ProgramState& state_;
    std::optional<RecentItemsRead> read_;  // written by the reader, read after Wait
    std::jthread reader_;
    EventGate gate_;
    QMetaObject::Connection idle_;
};

}  // namespace tq
