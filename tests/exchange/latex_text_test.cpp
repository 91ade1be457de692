/*
 * Checks LatexToUtf8, which turns LaTeX-escaped text into UTF-8. Accent commands in every brace
 * form become one composed character where one exists, and named letters and escaped specials
 * become their characters. Protective braces are removed, while commands it does not know stay as
 * written.
 */
#include "exchange/latex_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tq {
namespace {

struct LatexCase {
    std::string latex;
    std::string text;
};

TEST(LatexToUtf8, AccentsInEveryBraceFormComposeToOneCharacter) {
    // Braces around the accent, around the letter, around both, or none all give the same result.
    // A blank may separate a letter-named accent from its letter, and the dotless i takes an
    // accent like any other letter.
    const LatexCase cases[] = {
        {"{\\'e}", "é"},
        {"\\'{e}", "é"},
        {"{\\'{e}}", "é"},
        {"\\'e", "é"},
        {"{\\\"O}zkal", "Özkal"},
        {"\\c{C}", "Ç"},
        {"{\\c C}a", "Ça"},
        {"{\\c{C}}", "Ç"},
        {"\\`a", "à"},
        {"\\^o", "ô"},
        {"\\~n", "ñ"},
        {"\\=a", "ā"},
        {"\\.z", "ż"},
        {"\\u{g}", "ğ"},
        {"\\v s", "š"},
        {"\\H{o}", "ő"},
        {"\\k{a}", "ą"},
        {"\\r{a}", "å"},
        {"\\d{s}", "ṣ"},
        {"\\b{b}", "ḇ"},
        {"\\\"{\\i}", "ï"},
        {"\\'\\i", "í"},
        {"Ren{\\'{e}}", "René"},
        // No precomposed character: the letter keeps its combining mark.
        {"\\b{x}", "x\u0331"},
    };
    for (const LatexCase& c : cases) {
        EXPECT_EQ(LatexToUtf8(c.latex), c.text) << c.latex;
    }
}

TEST(LatexToUtf8, SpecialLettersAndEscapedCharacters) {
    // A blank after a command name, as in "\ss e", or an empty "{}" ends the command and is
    // removed with it.
    const LatexCase cases[] = {
        {"Stra\\ss e", "Straße"},
        {"{\\o}re", "øre"},
        {"\\AE{}sop \\ae", "Æsop æ"},
        {"\\oe\\OE", "œŒ"},
        {"\\aa\\AA", "åÅ"},
        {"{\\L}\\'od\\'z \\l", "Łódź ł"},
        {"\\i\\j", "ıȷ"},
        {"A \\& B, 5\\%, \\$3, \\#1, a\\_b", "A & B, 5%, $3, #1, a_b"},
        {"\\{x\\}", "{x}"},
        {"a \\textbraceright{}, b \\textbraceleft{}c\\textbackslash{}", "a }, b {c\\"},
        // How the export writes the specials of a title: all come back as typed.
        {"x\\textasciicircum{}2 \\textasciitilde{} \\$ \\_ \\& \\% \\#", "x^2 ~ $ _ & % #"},
    };
    for (const LatexCase& c : cases) {
        EXPECT_EQ(LatexToUtf8(c.latex), c.text) << c.latex;
    }
}

TEST(LatexToUtf8, ProtectiveBracesGoUnknownCommandsStay) {
    // Protective braces go even when unbalanced, as in "}a{b". An unknown command keeps its own
    // braces, and math, a double backslash and "\-" stay as written.
    const LatexCase cases[] = {
        {"{{Title}}", "Title"},
        {"{An} amazing {title}", "An amazing title"},
        {"saturated {Pd-N}-heterocyclic", "saturated Pd-N-heterocyclic"},
        {"}a{b", "ab"},
        {"A \\texttt{set} of {x}", "A \\texttt{set} of x"},
        {"$\\alpha$ \\\\ \\-", "$\\alpha$ \\\\ \\-"},
        // An accent without a letter is left as written.
        {"\\'{} \\\"1 end\\'", "\\' \\\"1 end\\'"},
    };
    for (const LatexCase& c : cases) {
        EXPECT_EQ(LatexToUtf8(c.latex), c.text) << c.latex;
    }
}

}  // namespace
}  // namespace tq
