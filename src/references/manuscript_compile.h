#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/program_state.h"

namespace tq {

// Citation marks "[=Id#Page-Author (Year)=]" and the compile of a manuscript that holds them: its
// marks replaced by in-text citations of the citation style, and an appendix listing the cited
// references. Bytes in, bytes out: the window reads and writes the files and shows the progress.

// The Id of a mark held as plain text is read by MarkTextToId (references/citation_mark.h).

// The Id and the page part of a mark read out of a manuscript's bracket text (what follows a "["
// up to and including the next "]"); '' when it is none. `exoticWordProblem` is set when the
// bracket holds the Word field quirk that the user must be told of.
std::string RtfMarkToId(std::string_view bracketText, bool* exoticWordProblem = nullptr);
std::string RtfMarkToPage(std::string_view bracketText);

// The mark of a reference row, as "Fußnote" copies it.
std::string CitationMarkFor(const RecordTable& references, int row);

enum class ManuscriptFormat { kRtf, kLyx, kTex };
// The format by the file's suffix (".rtf", ".lyx", ".tex", case ignored); nothing for any other.
std::optional<ManuscriptFormat> ManuscriptFormatOf(std::string_view path);
// Base (the path without its suffix) + "_compiled." + format, and base + "_appendix.rtf".
std::string CompiledManuscriptPath(std::string_view manuscriptPath, ManuscriptFormat format);
std::string ManuscriptAppendixPath(std::string_view manuscriptPath);

struct CompiledManuscript {
    std::string bytes;                       // the manuscript with its known marks replaced
    std::vector<std::string> appendixLines;  // "{\rtf1\ansi ", "\par " + entry..., "\par }"
    std::vector<std::string> messages;       // to be shown, in order
};
// Compiles with the citation style of the state and its reference table. `progress` is called
// now and then with the percentage done (0 to 100), between steps of the work.
CompiledManuscript CompileManuscript(std::string_view manuscript, ManuscriptFormat format,
                                     const ProgramState& state,
                                     const std::function<void(int percent)>& progress = {});

}  // namespace tq
