#pragma once

#include <functional>

#include "base/seams.h"
#include "storage/program_state.h"

namespace tq {

class TFenster;

// Called once the windows exist, before the start-up runs: lets a build of the program for
// measuring watch it. The installed program passes none.
using ProgramObserver = std::function<void(TFenster& window, ProgramState& state, Seams& seams)>;

// The program: creates its forms, starts up on the program folder and runs until the main window
// is closed or the start-up asked to end.
int ProgramMain(int argc, char** argv, const ProgramObserver& observer = {});

}  // namespace tq
