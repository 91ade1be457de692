#include "notes/gui/search_texts_ahead.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <string>

#include "notes/list_records.h"

namespace tq {
namespace {

// Runs its work when it gets an event: a handler, as the window's are.
class Handler : public QObject {
  public:
    explicit Handler(std::function<void()> work) : work_(std::move(work)) {}

    void Handle() {
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(this, &event);
    }

  protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) {
            return QObject::event(event);
        }
        work_();
        return true;
    }

  private:
    std::function<void()> work_;
};

// A handler that waits in a loop of its own, as a dialog does, and goes on with its work after.
TEST(SearchTextsAhead, StartsNotInsideAHandlersOwnLoopButOnceBackInTheApplicationsLoop) {
    ProgramState state;
    state.AllocateTables(20);
    for (int row = 1; row <= 10; ++row) {
        test::PutNote(state, row, {std::to_string(row), "Titel", "202401010000", "Text"});
    }
    state.SearchIndexCursor = 1;
    SearchTextsAhead ahead(state, {}, nullptr);
    bool startedInside = true;
    Handler dialogHandler([&] {
        QEventLoop dialog;
        QTimer::singleShot(0, &dialog, [&] {
            ahead.Start();
            dialog.quit();
        });
        dialog.exec();
        startedInside = ahead.Running();
    });
    dialogHandler.Handle();
    EXPECT_FALSE(startedInside);

    // Each event stops the build, and it starts again after it, until every text is built.
    Handler other([] {});
    while (state.SearchIndexCursor < state.TableCapacity) {
        QCoreApplication::processEvents();
        other.Handle();
    }
    EXPECT_FALSE(ahead.Running());
    int built = -1;
    state.SearchIndexCursor = 1;
    IndexNextRows(state, state.TableCapacity, &built);
    EXPECT_EQ(built, 0);
}

}  // namespace
}  // namespace tq
