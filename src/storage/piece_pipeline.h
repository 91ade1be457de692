#pragma once

#include <functional>
#include <string>

#include "storage/text_file.h"

namespace tq {

// Builds piece `index` of a file into `piece`, which holds an earlier piece's bytes or none.
using PieceBuilder = std::function<void(std::string& piece, int index)>;

// Builds the pieces 0 to count - 1 on `threads` threads and hands each to `write` in order as
// soon as it and those before it are built: the first bytes reach the file while the rest is
// still being built, and no thread waits for a whole group of pieces. At most `window` pieces are
// built ahead of the one being written, each into one of `window` buffers that are used again, so
// a save holds a few pieces in memory, never the file. An exception of a build or a write reaches
// the caller once every thread has stopped; no piece after it is written.
void BuildAndWriteInOrder(int count, int threads, int window, const PieceBuilder& build,
                          const PieceWriter& write);

}  // namespace tq
