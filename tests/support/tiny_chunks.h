#pragma once

#include "storage/file_chunks.h"

namespace tq::test {

// Every chunk as small as the file allows, so that every card boundary is tried.
inline constexpr ChunkPlan kTinyChunks{1, 64};

}  // namespace tq::test
