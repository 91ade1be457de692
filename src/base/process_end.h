#pragma once

namespace tq {

// Whether this build may end the process without freeing its memory. A build under the
// sanitizers ends the normal way, so that its leak check still runs.
bool MayEndWithoutFreeing();

// Ends the process with `code` at once, after flushing its output: no destructor runs and no
// memory is given back piece by piece, which for a large data folder took longer than the last
// steps of the closing save. Only for when every file is written, synced and closed.
[[noreturn]] void EndWithoutFreeing(int code);

}  // namespace tq
