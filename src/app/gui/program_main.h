#pragma once

namespace tq {

// The program: creates its forms, starts up on the program folder and runs until the main window
// is closed or the start-up asked to end.
int ProgramMain(int argc, char** argv);

}  // namespace tq
