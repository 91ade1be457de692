#pragma once

#include <string>

#include "base/seams.h"

namespace tq {

// What the message window says when the desktop has no program for a document or web address.
std::string CannotOpenMessage(const std::string& documentOrUrl);

// Opens the document or web address with the desktop's program; when there is none, the user is
// told so in the message window instead of nothing happening at all. True when it was opened.
bool OpenInShellOrTell(Seams& seams, const std::string& documentOrUrl);

}  // namespace tq
