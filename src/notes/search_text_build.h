#pragma once

#include <atomic>
#include <thread>

#include "notes/search_text.h"
#include "storage/program_state.h"

namespace tq {

// Builds the search texts of the records from the search cursor on, on a thread of its own that
// shares the rows among the cores, so that the first search finds them ready.
//
// The build reads the records and writes their search texts with no lock: whoever owns the state
// must not touch a record, nor search, until Stop has returned.
class SearchTextBuild {
  public:
    using RowCallback = decltype(SearchTextBuildControl::beforeStoring);

    // `beforeStoring`, when given, is called by the building threads as the control's is.
    explicit SearchTextBuild(RowCallback beforeStoring = {});
    // Stops a build still running.
    ~SearchTextBuild();

    SearchTextBuild(const SearchTextBuild&) = delete;
    SearchTextBuild& operator=(const SearchTextBuild&) = delete;

    // Starts building; a build still running is stopped first.
    void Start(ProgramState& state);
    // Whether a build was started and not stopped yet.
    bool Running() const { return state_ != nullptr; }
    // Lets the threads end after the row they are at and waits for them. What they built stays,
    // and once they got to the end the cursor stands there, as after IndexNextRows(state,
    // TableCapacity); otherwise the search or the next build does the rest.
    void Stop();
    // Waits for the build to end on its own, as Stop does otherwise.
    void Finish();

  private:
    void Join();

    SearchTextBuildControl control_;
    bool reachedTheEnd_ = false;
    ProgramState* state_ = nullptr;
    std::thread thread_;
};

}  // namespace tq
