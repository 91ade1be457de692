#pragma once

#include <string>
#include <string_view>

namespace tq {

// A value as element text or attribute value of an XML file that other programs read: "&", "<",
// ">", '"' and "'" become entities, and control characters other than tab, CR and LF, which XML
// does not allow at all, are left out, as are U+FFFE and U+FFFF; a byte that is not part of
// well-formed UTF-8 becomes U+FFFD. Any of them would make the whole file unreadable to them.
std::string XmlEscaped(std::string_view value);

}  // namespace tq
