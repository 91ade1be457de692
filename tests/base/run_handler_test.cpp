/*
 * RunHandler calls a handler and returns true when it finishes. When the handler throws, it shows
 * one message through the seams and returns false. Program errors such as FileError and
 * ConversionError are shown by their own text, and any other exception by a fixed German lead-in
 * plus its what() text. Handled wraps a body into a callable that does the same on each call and
 * lets no exception out.
 */
#include "base/run_handler.h"

#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/program_error.h"
#include "support/fake_seams.h"

namespace tq {
namespace {

TEST(RunHandlerTest, AnErrorIsShownWithItsMessageAndGoesNoFurther) {
    struct Case {
        std::function<void()> fail;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {[] { throw FileError("Die Datei \"i.xml\" konnte nicht gespeichert werden."); },
         "Die Datei \"i.xml\" konnte nicht gespeichert werden."},
        {[] { throw ConversionError("\"x\" ist keine Zahl."); }, "\"x\" ist keine Zahl."},
        {[] { throw std::runtime_error("kaputt"); },
         "Ein unerwarteter Fehler ist aufgetreten: kaputt"},
        {[] { throw std::bad_alloc(); }, "Ein unerwarteter Fehler ist aufgetreten: std::bad_alloc"},
    };
    for (const Case& c : cases) {
        test::FakeSeams seams;
        EXPECT_FALSE(RunHandler(seams, c.fail));
        EXPECT_EQ(seams.messages, std::vector<std::string>{c.shown});
    }
}

TEST(RunHandlerTest, AHandlerThatSucceedsShowsNothing) {
    test::FakeSeams seams;
    int runs = 0;
    EXPECT_TRUE(RunHandler(seams, [&runs] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(seams.messages.empty());
}

TEST(RunHandlerTest, AHandledBodyGetsTheArgumentsItTakesAndKeepsItsErrors) {
    test::FakeSeams seams;
    std::vector<int> keys;
    const auto keyUp = Handled(seams, [&keys](int key) {
        keys.push_back(key);
        if (key == 0) {
            throw FileError("Die Datei \"key.dat\" konnte nicht gespeichert werden.");
        }
    });
    keyUp(7);
    EXPECT_NO_THROW(keyUp(0));
    EXPECT_EQ(keys, (std::vector<int>{7, 0}));
    EXPECT_EQ(seams.messages,
              std::vector<std::string>{"Die Datei \"key.dat\" konnte nicht gespeichert werden."});
    // A signal with more arguments than the body takes cannot call it with them all.
    EXPECT_FALSE((std::invocable<decltype(keyUp), int, int>));
}

}  // namespace
}  // namespace tq
