#pragma once

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <utility>
#include <vector>

class QTextDocument;

namespace tq {

// A formatting request the memo collects until it applies them: a format merged into the
// characters from `from` up to `to`, or into every paragraph from the one holding `from` to the
// one holding `last`.
struct CharacterFormatRequest {
    int from = 0;
    int to = 0;
    QTextCharFormat format;
};
struct ParagraphFormatRequest {
    int from = 0;
    int last = 0;
    QTextBlockFormat format;
};

// What the requests, merged in their order over what the characters have, change: the
// stretches whose format differs afterwards, each with the format it ends up with.
std::vector<CharacterFormatRequest> ChangedCharacterRuns(
    const QTextDocument& document, const std::vector<CharacterFormatRequest>& requests);

// The paragraphs whose format the requests change, by position, with the format they end up
// with.
std::vector<std::pair<int, QTextBlockFormat>> ChangedParagraphs(
    const QTextDocument& document, const std::vector<ParagraphFormatRequest>& requests);

}  // namespace tq
