/*
 * Writes and reads back the marker escape that the header's rules describe. Escaping splits a text
 * at its line feeds, keeping each line feed with its line. It applies rule 1 at the start of each
 * line and rule 2 inside it through CopyWithEndTagRule, then rule 3 after the last line.
 * Unescaping works on one stored line at a time and takes away each added marker in the reverse
 * order: rule 3, then 1, then 2.
 */
#include "storage/stored_text_escape.h"

#include <cstring>

namespace tq {

namespace {

constexpr size_t kMarkerSize = kEscapeMarker.size();

bool MarkerAt(std::string_view text, size_t position) {
    return text.compare(position, kMarkerSize, kEscapeMarker) == 0;
}

// The position after the run of markers that starts at `position`.
size_t SkipMarkers(std::string_view text, size_t position) {
    // Stops where a whole marker no longer fits or the bytes differ, so a partial marker at the
    // end stays plain text.
    while (position + kMarkerSize <= text.size() && MarkerAt(text, position)) {
        position += kMarkerSize;
    }
    return position;
}

bool OnlyMarkers(std::string_view line) {
    // An empty line counts as only markers, so rule 3 also covers an empty last line.
    return SkipMarkers(line, 0) == line.size();
}

bool LessThanAt(std::string_view text, size_t position) {
    return position < text.size() && text[position] == '<';
}

bool SlashAt(std::string_view text, size_t position) {
    return position < text.size() && text[position] == '/';
}

// Rule 2 in either direction: copies the line and, after every "<" that starts a run of markers
// ending in "/", adds one marker or takes one away.
void CopyWithEndTagRule(std::string& out, std::string_view line, bool escaping) {
    size_t copied = 0;
    for (size_t lessThan = line.find('<'); lessThan != std::string_view::npos;
         lessThan = line.find('<', lessThan + 1)) {
        // Markers are counted from the byte after "<". With a marker M of three bytes, "<M/" gives
        // afterMarkers = lessThan + 4.
        const size_t afterMarkers = SkipMarkers(line, lessThan + 1);
        if (!SlashAt(line, afterMarkers)) {
            continue;
        }
        const bool hasMarker = afterMarkers > lessThan + 1;
        if (escaping) {
            // Escaping "a</b" copies "a<", adds a marker, and the rest "/b" follows later, giving
            // "a<M/b".
            out.append(line.substr(copied, lessThan + 1 - copied));
            out.append(kEscapeMarker);
            copied = lessThan + 1;
        } else if (hasMarker) {
            // Unescaping "a<M/b" copies "a<" and skips the three marker bytes, giving "a</b".
            out.append(line.substr(copied, lessThan + 1 - copied));
            copied = lessThan + 1 + kMarkerSize;
        }
    }
    out.append(line.substr(copied));
}

void AppendEscapedLine(std::string& out, std::string_view line) {
    if (line.find('<') == std::string_view::npos) {
        out.append(line);
        return;
    }
    // Rule 1: "<x" and "M<x" each get one marker in front; the line's own markers follow
    // unchanged.
    if (LessThanAt(line, SkipMarkers(line, 0))) {
        out.append(kEscapeMarker);
    }
    CopyWithEndTagRule(out, line, true);
}

}  // namespace

void AppendEscapedText(std::string& out, std::string_view text, EndTag endTag) {
    // Most texts hold no "<": only rule 3 can apply to them.
    if (text.find('<') == std::string_view::npos) {
        out.append(text);
        // rfind finds a line feed only in a text of several lines, which is the same test as
        // lineStart > 0 below.
        const size_t lastLineFeed = text.rfind('\n');
        if (endTag == EndTag::kDirectly && lastLineFeed != std::string_view::npos &&
            OnlyMarkers(text.substr(lastLineFeed + 1))) {
            out.append(kEscapeMarker);
        }
        return;
    }
    size_t lineStart = 0;
    for (;;) {
        const size_t lineFeed = text.find('\n', lineStart);
        if (lineFeed == std::string_view::npos) {
            break;
        }
        AppendEscapedLine(out, text.substr(lineStart, lineFeed + 1 - lineStart));
        lineStart = lineFeed + 1;
    }
    const std::string_view lastLine = text.substr(lineStart);
    AppendEscapedLine(out, lastLine);
    if (endTag == EndTag::kDirectly && lineStart > 0 && OnlyMarkers(lastLine)) {
        out.append(kEscapeMarker);
    }
}

std::string EscapeStoredText(std::string_view text, EndTag endTag) {
    std::string out;
    out.reserve(text.size());
    AppendEscapedText(out, text, endTag);
    return out;
}

void AppendUnescapedLine(std::string& out, std::string_view line, bool lastOfSeveralLines) {
    // Rule 3 is undone first: a non-empty last line of only markers is one marker longer than the
    // text's line was.
    if (lastOfSeveralLines && !line.empty() && OnlyMarkers(line)) {
        out.append(line.substr(kMarkerSize));
        return;
    }
    if (line.find('<') == std::string_view::npos) {
        out.append(line);
        return;
    }
    // For the text "</x", stored as "M<M/x", the leading marker goes here and the one after "<"
    // goes in CopyWithEndTagRule.
    if (MarkerAt(line, 0) && LessThanAt(line, SkipMarkers(line, 0))) {
        line.remove_prefix(kMarkerSize);
    }
    CopyWithEndTagRule(out, line, false);
}

std::string UnescapeStoredLine(std::string_view line, bool lastOfSeveralLines) {
    std::string out;
    AppendUnescapedLine(out, line, lastOfSeveralLines);
    return out;
}

}  // namespace tq
