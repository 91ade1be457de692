#include "exchange/xml_text.h"

namespace tq {

std::string XmlEscaped(std::string_view value) {
    std::string escaped;
    escaped.reserve(value.size());
    for (const char c : value) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&apos;";
                break;
            case '\t':
            case '\r':
            case '\n':
                escaped.push_back(c);
                break;
            default:
                if (static_cast<unsigned char>(c) >= 0x20) {
                    escaped.push_back(c);
                }
        }
    }
    return escaped;
}

}  // namespace tq
