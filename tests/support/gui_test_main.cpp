#include <gtest/gtest.h>

#include "app/gui/program_application.h"

int main(int argc, char** argv) {
    // Widget tests never need a display; discovery runs this binary at build time too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The program's own application object, so its error handling is under test too.
    tq::ProgramApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
