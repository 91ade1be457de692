#pragma once

#include <string_view>

namespace tq {

// Which kind of item the editor shows; the result list keeps the same kinds as the letters "N"
// and "L".
enum class ViewKind { kNone, kNote, kReference };
// "N", "L", or empty for none.
std::string_view ListKindLetter(ViewKind kind);
ViewKind ViewKindOfLetter(std::string_view letter);

// The control the refresh gives the focus back to.
enum class FocusControl { kSuchEingabe, kListe, kFeldInhalt };

}  // namespace tq
