#pragma once

#include <string>
#include <string_view>

namespace tq {

// A value as element text or attribute value of an XML file that other programs read: "&", "<",
// ">", '"' and "'" become entities. A bare "&" would make the whole file unreadable to them.
std::string XmlEscaped(std::string_view value);

}  // namespace tq
