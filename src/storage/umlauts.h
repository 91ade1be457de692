#pragma once

#include <string>
#include <string_view>

namespace tq {

// German umlauts in their UTF-8, transliterated, RTF-escaped and damaged forms. The damaged form
// is what a UTF-8 umlaut becomes when its two bytes are read as Windows-1252 and written again as
// UTF-8 ("Ã¤" for "ä").

std::string TransliterateUmlauts(std::string_view s);
std::string RepairDoubleEncodedUmlauts(std::string_view s);
std::string UmlautsToDamagedForm(std::string_view s);
std::string UmlautsToRtfEscapes(std::string_view s);

}  // namespace tq
