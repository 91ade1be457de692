/*
 * Converts German umlauts between their UTF-8, transliterated, damaged and RTF-escaped forms, all
 * through one replacement engine. FormChanges turns an umlaut order and a list of (from, to) form
 * pairs into a flat list of string pairs, and ReplaceInOrder applies that list one pair after
 * another. ReplaceInOrder splits the text into pieces and marks each piece it produced, so output
 * of an earlier pair is never matched by a later one. Which pair is tried first is therefore
 * decided by the order arrays and by the order of the passes.
 */
#include "storage/umlauts.h"

#include <array>
#include <vector>

namespace tq {

namespace {

// Each umlaut in its three forms; a Form member pointer picks one of these fields, so FormChanges
// can read any pair of them.
struct Umlaut {
    std::string_view plain;
    std::string_view damaged;
    std::string_view rtf;
};

constexpr Umlaut kAe{"ä", "Ã¤", "\\'e4"};
constexpr Umlaut kOe{"ö", "Ã¶", "\\'f6"};
constexpr Umlaut kSz{"ß", "ÃŸ", "\\'df"};
constexpr Umlaut kUe{"ü", "Ã¼", "\\'fc"};
constexpr Umlaut kCapAe{"Ä", "Ã„", "\\'c4"};
constexpr Umlaut kCapUe{"Ü", "Ãœ", "\\'dc"};
constexpr Umlaut kCapOe{"Ö", "Ã–", "\\'d6"};

// The order in which the umlauts are converted: the RTF escapes take "Ö" before "Ü".
constexpr std::array kDamagedFormOrder{kAe, kOe, kSz, kUe, kCapAe, kCapUe, kCapOe};
constexpr std::array kRtfOrder{kAe, kOe, kSz, kUe, kCapAe, kCapOe, kCapUe};

using Replacement = std::pair<std::string_view, std::string_view>;
using Form = std::string_view Umlaut::*;

// One pass per (from, to) pair of forms, each over all umlauts in the given order.
std::vector<Replacement> FormChanges(const std::array<Umlaut, 7>& order,
                                     std::initializer_list<std::pair<Form, Form>> passes) {
    std::vector<Replacement> replacements;
    for (const auto& [from, to] : passes) {
        for (const Umlaut& u : order) {
            // u.*from reads the field chosen by the member pointer. One pass over the seven
            // umlauts gives seven pairs, and two passes give fourteen, with every pair of the
            // first pass placed before any pair of the second.
            replacements.emplace_back(u.*from, u.*to);
        }
    }
    return replacements;
}

// Applies the replacements one after the other, each to every occurrence, left to right; text
// that an earlier replacement produced is never matched again.
std::string ReplaceInOrder(std::string_view s, const std::vector<Replacement>& replacements) {
    struct Piece {
        std::string text;
        bool produced;
    };
    // The text starts as one piece that was not produced. Each piece is searched on its own, so a
    // match can never span the border between two pieces.
    std::vector<Piece> pieces{{std::string(s), false}};
    for (const auto& [pattern, replacement] : replacements) {
        std::vector<Piece> next;
        next.reserve(pieces.size());
        for (auto& piece : pieces) {
            // A produced piece, or one without the pattern, moves on whole; the old vector is
            // dropped at the end of the pass.
            if (piece.produced || piece.text.find(pattern) == std::string::npos) {
                next.push_back(std::move(piece));
                continue;
            }
            size_t start = 0;
            // The search resumes after the end of each match, so matches never overlap. For
            // example, "aXbXc" with pattern "X" becomes the pieces "a", replacement, "b",
            // replacement, "c".
            for (size_t found = piece.text.find(pattern); found != std::string::npos;
                 found = piece.text.find(pattern, start)) {
                // Adjacent matches, or a match at the start, leave no empty piece.
                if (found > start) {
                    next.push_back({piece.text.substr(start, found - start), false});
                }
                next.push_back({std::string(replacement), true});
                start = found + pattern.size();
            }
            // The rest after the last match stays unproduced, so a later pair may still match
            // inside it.
            if (start < piece.text.size()) {
                next.push_back({piece.text.substr(start), false});
            }
        }
        pieces = std::move(next);
    }
    std::string result;
    for (const auto& piece : pieces) {
        result += piece.text;
    }
    return result;
}

}  // namespace

// For example, "Äpfel" becomes "Aepfel" and "Straße" becomes "Strasse".
std::string TransliterateUmlauts(std::string_view s) {
    return ReplaceInOrder(s, {{"Ä", "Ae"},
                              {"Ö", "Oe"},
                              {"Ü", "Ue"},
                              {"ä", "ae"},
                              {"ö", "oe"},
                              {"ü", "ue"},
                              {"ß", "ss"}});
}

std::string RepairDoubleEncodedUmlauts(std::string_view s) {
    // A single pass that turns every damaged form back into the plain character.
    return ReplaceInOrder(s, FormChanges(kDamagedFormOrder, {{&Umlaut::damaged, &Umlaut::plain}}));
}

std::string UmlautsToDamagedForm(std::string_view s) {
    // The escapes become damaged forms first. The second pass turns the plain characters into
    // damaged forms and leaves the output of the first pass alone, so a text that holds both kinds
    // ends with both in damaged form.
    return ReplaceInOrder(s, FormChanges(kDamagedFormOrder, {{&Umlaut::rtf, &Umlaut::damaged},
                                                             {&Umlaut::plain, &Umlaut::damaged}}));
}

// Same scheme as UmlautsToDamagedForm, with RTF escapes as the target and kRtfOrder deciding the
// order within each pass.
std::string UmlautsToRtfEscapes(std::string_view s) {
    return ReplaceInOrder(s, FormChanges(kRtfOrder, {{&Umlaut::damaged, &Umlaut::rtf},
                                                     {&Umlaut::plain, &Umlaut::rtf}}));
}

}  // namespace tq
