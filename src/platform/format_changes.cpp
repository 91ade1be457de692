/*
 * Works out which parts of a QTextDocument a batch of format requests would really change, without
 * changing the document. ChangedCharacterRuns cuts the requested ranges at every request boundary.
 * For each format piece that ForEachFormatPiece reports, it merges in the requests that cover the
 * piece and keeps only the results that differ from the existing format, joining neighbours that
 * are equal. ChangedParagraphs merges each request into every block of its range and compares each
 * block once against its original format.
 */
#include "platform/format_changes.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <map>

namespace tq {

namespace {

// Calls `piece` for every stretch of [from, to) with one format: the fragments of the
// paragraphs, and the paragraph breaks, whose format the paragraph after them keeps.
template <typename Piece>
void ForEachFormatPiece(const QTextDocument& document, int from, int to, Piece piece) {
    // The walk starts at the block holding from and stops at the first block that begins at or
    // after to.
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Clipping fragments to the window: a fragment at 5 of length 7 with from 8 and to 10
            // yields 8..10. Fragments wholly outside the window give start >= end and are skipped.
            const int start = std::max(fragment.position(), from);
            const int end = std::min(fragment.position() + fragment.length(), to);
            if (start < end) {
                piece(start, end, fragment.charFormat());
            }
        }
        // A block's break is its last position. For example, a block at 0 with five characters has
        // length 6, so its break sits at 5. The last block's break is only reported when a block
        // follows it.
        const int breakPosition = block.position() + block.length() - 1;
        if (block.next().isValid() && breakPosition >= from && breakPosition < to) {
            piece(breakPosition, breakPosition + 1, block.next().charFormat());
        }
    }
}

}  // namespace

std::vector<CharacterFormatRequest> ChangedCharacterRuns(
    const QTextDocument& document, const std::vector<CharacterFormatRequest>& requests) {
    std::vector<int> bounds;
    for (const CharacterFormatRequest& request : requests) {
        bounds.push_back(request.from);
        bounds.push_back(request.to);
    }
    // Sorted and without duplicates, so no interval is empty. Requests [2,8) and [5,10) give
    // bounds 2, 5, 8, 10. Interval [5,8) is covered by both requests, [2,5) only by the first and
    // [8,10) only by the second.
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());

    std::vector<CharacterFormatRequest> changed;
    std::vector<const QTextCharFormat*> covering;
    // Between two neighbouring bounds the same requests apply to every character.
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        const int from = bounds[i];
        const int to = bounds[i + 1];
        covering.clear();
        for (const CharacterFormatRequest& request : requests) {
            // A request whose from equals its to never covers an interval, because every interval
            // here has from < to.
            if (request.from <= from && request.to >= to) {
                covering.push_back(&request.format);
            }
        }
        if (covering.empty()) {
            continue;
        }
        ForEachFormatPiece(document, from, to,
                           [&](int start, int end, const QTextCharFormat& existing) {
                               QTextCharFormat result = existing;
                               // Merging in request order lets a later request win on a property
                               // that several requests set.
                               for (const QTextCharFormat* format : covering) {
                                   result.merge(*format);
                               }
                               if (result == existing) {
                                   return;
                               }
                               // Adjacent pieces that end with the same format become one run. For
                               // example, bold results for [2,5) and [5,8) become [2,8). An
                               // unchanged piece between two changed ones keeps them apart.
                               if (!changed.empty() && changed.back().to == start &&
                                   changed.back().format == result) {
                                   changed.back().to = end;
                               } else {
                                   changed.push_back({start, end, result});
                               }
                           });
    }
    return changed;
}

std::vector<std::pair<int, QTextBlockFormat>> ChangedParagraphs(
    const QTextDocument& document, const std::vector<ParagraphFormatRequest>& requests) {
    // Keyed by block position, so a block named by several requests is compared once, and the
    // result comes out in document order.
    std::map<int, std::pair<QTextBlockFormat, QTextBlockFormat>> merged;  // existing, result
    for (const ParagraphFormatRequest& request : requests) {
        // The walk for this request stops at the block holding request.last.
        const QTextBlock last = document.findBlock(request.last);
        for (QTextBlock block = document.findBlock(request.from); block.isValid();
             block = block.next()) {
            // try_emplace keeps the entry from the first visit. The first format therefore stays
            // the block's original, while later requests keep merging into the accumulated second.
            auto [entry, added] = merged.try_emplace(
                block.position(), std::pair(block.blockFormat(), block.blockFormat()));
            entry->second.second.merge(request.format);
            if (block == last) {
                break;
            }
        }
    }
    std::vector<std::pair<int, QTextBlockFormat>> changed;
    for (const auto& [position, formats] : merged) {
        if (formats.first != formats.second) {
            changed.emplace_back(position, formats.second);
        }
    }
    return changed;
}

}  // namespace tq
