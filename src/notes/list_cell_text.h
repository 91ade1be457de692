#pragma once

#include <string>
#include <string_view>

namespace tq {

// Texts that a row of the result list draws.

// One line of an excerpt: heading marks and bullet dashes go, line breaks become blanks.
std::string SingleLinePreview(std::string_view s);

// "r+1. title", cut at a word boundary with "..." when it passes the byte budget that the
// list's width and font size allow.
std::string NumberedListTitle(int gridRow, std::string_view title, int listWidth, int listFontSize);

// The excerpt under a title while "Details" is on: up to 120 bytes around the first word of the
// search box when the text holds it, else the start of the text; "..." for an empty text.
std::string DetailsExcerpt(std::string_view excerptSource, std::string_view searchBoxText);

}  // namespace tq
