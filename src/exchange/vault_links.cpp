#include "exchange/vault_links.h"

#include <algorithm>

namespace tq {

namespace {

constexpr std::string_view kFileLinkStart = "file://";

void AppendReplacingAll(std::string& out, std::string_view text, std::string_view from,
                        std::string_view to) {
    size_t start = 0;
    for (size_t found = text.find(from); found != std::string_view::npos;
         found = text.find(from, start)) {
        out.append(text.substr(start, found - start));
        out.append(to);
        start = found + from.size();
    }
    out.append(text.substr(start));
}

}  // namespace

std::string LinksToVault(std::string_view text) {
    std::string result;
    result.reserve(text.size() + 16);
    for (size_t found = text.find(kFileLinkStart); found != std::string_view::npos;
         found = text.find(kFileLinkStart)) {
        result.append(text.substr(0, found));
        text.remove_prefix(found + kFileLinkStart.size());
        // Cutting the rest at its next blank, as the first word would, lost a line break that
        // ended the link together with the line after it.
        const size_t pathEnd = std::min(text.find_first_of(" \r\n"), text.size());
        result.append("![[");
        result.append(text.substr(0, pathEnd));
        result.append("]]");
        text.remove_prefix(pathEnd);
        // The blank after "]]" stands for the one that ended the link; a line break stays alone.
        if (text.empty() || text.front() == ' ') {
            result.push_back(' ');
            text.remove_prefix(text.empty() ? 0 : 1);
        }
    }
    result.append(text);
    return result;
}

std::string LinksFromVault(std::string_view text) {
    std::string embedsAsLinks;
    AppendReplacingAll(embedsAsLinks, text, "![[", "file://");
    std::string result;
    result.reserve(embedsAsLinks.size());
    AppendReplacingAll(result, embedsAsLinks, "]]", " ");
    return result;
}

}  // namespace tq
