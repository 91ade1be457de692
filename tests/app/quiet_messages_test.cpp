/*
 * Checks which Qt log messages IsUnactionableMessage drops. Only warnings whose text starts with
 * the XDG_RUNTIME_DIR notice are dropped, with or without its tail. The same text sent as a
 * critical message is kept. Another runtime-directory warning, a prefixed copy and an empty text
 * are kept too.
 */
#include "app/quiet_messages.h"

#include <gtest/gtest.h>
#include <string>

namespace tq {
namespace {

TEST(QuietMessages, OnlyWarningsTheUserCannotActOnAreDropped) {
    const std::string runtimeDir =
        "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-anna'";
    const struct {
        QtMsgType type;
        std::string text;
        bool dropped;
    } cases[] = {
        {QtWarningMsg, runtimeDir, true},
        {QtWarningMsg, "QStandardPaths: XDG_RUNTIME_DIR not set", true},
        {QtCriticalMsg, runtimeDir, false},
        {QtWarningMsg, "QStandardPaths: wrong permissions on runtime directory /run/user/1000",
         false},
        {QtWarningMsg, "Warnung: " + runtimeDir, false},
        {QtWarningMsg, "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsUnactionableMessage(c.type, c.text), c.dropped) << c.text;
    }
}

}  // namespace
}  // namespace tq
