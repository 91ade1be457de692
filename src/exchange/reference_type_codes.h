#pragma once

#include <string>
#include <string_view>

namespace tq {

// A reference type (the type column) as each exchange format writes it.
struct ReferenceTypeCode {
    std::string referTypeLine;  // "%0 Book"
    std::string risCode;        // "BOOK"
    std::string bibTeXHeader;   // "@book{"
};

ReferenceTypeCode ReferenceTypeCodes(std::string_view type);

}  // namespace tq
