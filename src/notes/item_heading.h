#pragma once

#include <string>
#include <string_view>

#include "storage/program_state.h"

namespace tq {

// The heading above the editor: the note's title, or for a reference its first-author label,
// year and title. Empty while no item is shown.
std::string CurrentItemHeading(const ProgramState& state);

// The heading at about one byte per (font size - 3) pixels.
std::string ShortenHeading(std::string_view heading, int panelWidth, int labelFontSize);

}  // namespace tq
