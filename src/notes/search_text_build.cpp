#include "notes/search_text_build.h"

#include <system_error>
#include <utility>

namespace tq {

SearchTextBuild::SearchTextBuild(RowCallback beforeStoring) {
    control_.beforeStoring = std::move(beforeStoring);
}

SearchTextBuild::~SearchTextBuild() {
    Stop();
}

void SearchTextBuild::Start(ProgramState& state) {
    Stop();
    control_.stop = false;
    reachedTheEnd_ = false;
    try {
        thread_ = std::thread(
            [this, &state] { reachedTheEnd_ = BuildSearchTextsToTheEnd(state, control_); });
        state_ = &state;
    } catch (const std::system_error&) {
        // No thread to be had: the search builds the texts when it comes to them.
    }
}

void SearchTextBuild::Stop() {
    control_.stop = true;
    Join();
}

void SearchTextBuild::Finish() {
    Join();
}

void SearchTextBuild::Join() {
    if (!Running()) {
        return;
    }
    thread_.join();
    // Only the owner's thread moves the cursor; the build left it alone.
    if (reachedTheEnd_) {
        state_->SearchIndexCursor = state_->TableCapacity;
    }
    state_ = nullptr;
}

}  // namespace tq
