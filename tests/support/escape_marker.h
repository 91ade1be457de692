#pragma once

#include <string>

#include "storage/stored_text_escape.h"

namespace tq::test {

// The escape marker under a name as short as the tests that spell escaped texts out need it.
inline const std::string M(kEscapeMarker);

}  // namespace tq::test
