#pragma once

#include <string>
#include <string_view>

namespace tq {

// A file link of the program ("file://" + path, ended by a blank) becomes the vault's embed
// "![[" + path + "]] ". The path ends at a blank or a line break; the blank that ended it is the
// one after "]]", and everything after the link stays as it was, line breaks included.
std::string LinksToVault(std::string_view text);

// The way back: every "![[" becomes "file://" and every "]]" a blank, so a link of the vault
// that embeds nothing keeps its opening brackets.
std::string LinksFromVault(std::string_view text);

}  // namespace tq
