#pragma once

#include "storage/file_chunks.h"

namespace tq::test {

// Every chunk as small as the file allows, so that every card boundary is tried; a chunk read
// from its file goes through memory that holds few lines at first.
inline constexpr ChunkPlan kTinyChunks{1, 64, 16};

}  // namespace tq::test
