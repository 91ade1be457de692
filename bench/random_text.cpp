/*
 * Builds random German-looking text from one mt19937 engine. Every helper draws its choices from
 * that engine in a fixed order, so the same seed gives the same output. Words come from
 * kGermanWords, split once in the constructor. Text and Lines build sentences through
 * AppendSentence, which capitalises each sentence's first letter and ends it with a full stop.
 */
#include "random_text.h"

#include <cstdio>

#include "sample_words.h"

namespace tq::bench {

namespace {

// Capitalises the letter at `position`: ASCII and the UTF-8 lower-case umlauts ä, ö, ü, whose
// capitals differ only by 0x20 in their second byte.
void CapitaliseAt(std::string& text, size_t position) {
    // Other bytes are left as they are, for example capitals, digits and ß.
    char& first = text[position];
    if (first >= 'a' && first <= 'z') {
        first = static_cast<char>(first - 'a' + 'A');
        return;
    }
    // 'ä' is C3 A4 in UTF-8 and 'Ä' is C3 84, so subtracting 0x20 from the second byte capitalises
    // it. The bound check keeps a lone C3 at the end from reading past the text.
    if (first == '\xC3' && position + 1 < text.size()) {
        char& second = text[position + 1];
        if (second == '\xA4' || second == '\xB6' || second == '\xBC') {
            second = static_cast<char>(second - 0x20);
        }
    }
}

}  // namespace

// The views point into kGermanWords, a constexpr literal, so they stay valid as long as this
// object exists.
RandomText::RandomText(std::uint32_t seed) : engine_(seed), words_(SplitSampleList(kGermanWords)) {}

int RandomText::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(engine_);
}

double RandomText::Fraction() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

std::string_view RandomText::Pick(const std::vector<std::string_view>& list) {
    return list[static_cast<size_t>(Between(0, static_cast<int>(list.size()) - 1))];
}

std::string RandomText::Words(int count) {
    std::string words;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            words += ' ';
        }
        words += Pick(words_);
    }
    if (!words.empty()) {
        CapitaliseAt(words, 0);
    }
    return words;
}

bool RandomText::AppendSentence(std::string& out, size_t maxBytes) {
    const size_t start = out.size();
    // From 4 to 16 words, both included.
    const int wordCount = Between(4, 16);
    bool complete = true;
    for (int i = 0; i < wordCount; ++i) {
        const std::string_view word = Pick(words_);
        // Room for the blank before the word and the full stop after it.
        if (out.size() + word.size() + 2 > maxBytes) {
            complete = false;
            break;
        }
        if (i > 0) {
            out += ' ';
        }
        out += word;
    }
    // The sentence is capitalised and closed only when at least one word was added. Otherwise out
    // stays as it was.
    if (out.size() > start) {
        CapitaliseAt(out, start);
        out += '.';
    }
    return complete;
}

std::string_view RandomText::SentenceSeparator() {
    // Out of 1 to 10: 1–7 give a blank, 8–9 give CR LF, and 10 gives an empty line.
    const int pick = Between(1, 10);
    if (pick <= 7) {
        return " ";
    }
    return pick <= 9 ? "\r\n" : "\r\n\r\n";
}

std::string RandomText::Text(size_t maxBytes) {
    std::string text;
    text.reserve(maxBytes);
    for (;;) {
        // Recorded before the separator, so resize(before) also removes a separator that no word
        // followed.
        const size_t before = text.size();
        if (before > 0) {
            text += SentenceSeparator();
        }
        const size_t sentenceStart = text.size();
        const bool complete = AppendSentence(text, maxBytes);
        if (text.size() == sentenceStart) {
            text.resize(before);  // no word fitted: the text ends with the last sentence
            return text;
        }
        if (!complete) {
            return text;
        }
    }
}

std::string RandomText::Lines(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            lines += "\r\n";
        }
        // npos means no limit, so every sentence is complete and gets 4 to 16 words.
        AppendSentence(lines, std::string::npos);
    }
    return lines;
}

std::string RandomText::Stamp(int firstYear, int lastYear) {
    char stamp[16];
    // Days stop at 28 so every month gets a valid date. The 16-byte buffer holds the 12 digits and
    // the terminating null.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d", Between(firstYear, lastYear),
                  Between(1, 12), Between(1, 28), Between(0, 23), Between(0, 59));
    return stamp;
}

}  // namespace tq::bench
