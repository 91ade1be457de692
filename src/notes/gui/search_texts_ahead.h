#pragma once

#include <QObject>

#include "notes/search_text_build.h"
#include "platform/event_gate.h"
#include "storage/program_state.h"

class QTimer;

namespace tq {

// Builds the search texts on other threads while the window waits for the user, so that the
// first search finds them ready.
//
// The build never runs while the window handles an event, painting aside (which reads the result
// list, never a search text): before any other event it is stopped (its threads end after the
// row they are at), and once the event is handled a timer starts it again from where the search
// cursor stands, from the application's own loop only. So no record changes under it, and the
// texts are built as the indexer would build them between two events.
class SearchTextsAhead : public QObject {
  public:
    SearchTextsAhead(ProgramState& state, SearchTextBuild::RowCallback beforeStoring,
                     QObject* parent);
    ~SearchTextsAhead() override;

    // Starts building unless every search text is built.
    void Start();
    void Stop();
    bool Running() const;

  private:
    static constexpr int kRetryInNestedLoopMs = 100;

    ProgramState& state_;
    SearchTextBuild build_;
    EventGate gate_;
    QTimer* restart_;
};

}  // namespace tq
