#include "exchange/import_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tq {
namespace {

TEST(ImportableText, DecodesAndComposes) {
    struct Case {
        std::string bytes;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"TY  - JOUR\r\nAU  - Ahn\r\n", "TY  - JOUR\r\nAU  - Ahn\r\n"},
        {"\xEF\xBB\xBFTY  - JOUR", "TY  - JOUR"},
        {"\xEF\xBB\xBF", ""},
        {"Grüße aus Köln – “Zitat” 四国", "Grüße aus Köln – “Zitat” 四国"},
        {"\xEF\xBB\xBFMüller", "Müller"},
        // Windows-1252, its unused bytes taken as Latin-1.
        {"\xE4", "ä"},
        {"\x80", "€"},
        {"\xB0", "°"},
        {"M\xFCller \x96 \x93x\x94 \x81", "Müller – “x” \xC2\x81"},
        // One byte that is not UTF-8 makes the whole text Windows-1252.
        {"Grüße \xE4", "GrÃ¼ÃŸe ä"},
        // Overlong forms, surrogates and a cut character are no UTF-8 either.
        {"\xC0\xAF", "À¯"},
        {"\xED\xA0\x80", "í\xC2\xA0€"},
        {"ab\xC3", "abÃ"},
        {"\xF4\x90\x80\x80", "ô\xC2\x90€€"},
        // A letter with a combining mark becomes the composed letter.
        {"Mu\xCC\x88ller, Jose\xCC\x81", "Müller, José"},
        {"A\xCC\x8A \xE2\x84\xAB", "Å Å"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImportableText(c.bytes), c.expected) << c.bytes;
    }
}

}  // namespace
}  // namespace tq
