#pragma once

#include <string>

namespace tq::bench {

// The medians of the runs of the whole program at one size of the data folder, and of the plain
// work beside them, each taken in the same rounds as the program's runs.
struct ProgramFigures {
    int records = 0;                 // notes and references
    double startupSeconds = 0;       // the generated folder, from the process start to idle
    double emptyStartupSeconds = 0;  // the same on an empty folder
    double readSeconds = 0;          // both files read into fresh memory in a fresh process
    long long startupPeakBytes = 0;  // the start-up's peak resident size
    long long emptyPeakBytes = 0;
    long long searchPeakBytes = 0;  // the peak right after the first search
    long long filesBytes = 0;       // both files on disk
    double saveSeconds = 0;         // from SIGTERM to the end, with a note changed
    double writeSyncSeconds = 0;    // write + fdatasync of the saved notes file from fresh memory
    double replaceSyncSeconds = 0;  // the same, renamed over a file of its size, as a save does
    long long notesFileBytes = 0;   // the notes file as saved
    double firstSearchSeconds = 0;  // the first search after the start-up
    double laterSearchSeconds = 0;  // the searches after it
    double scanSeconds = 0;         // memmem over the same cells, stopping at a missing term
    std::string query;
};

// Prints every figure beside its baseline and target: the start-up less the empty start at most
// 1.5 times reading both files; the save at SIGTERM at most 1.5 times writing and syncing the
// same bytes; a later search at most 1.5 times the memmem scan, the first at most twice; the peak
// after the first search, above the empty start, at most twice the files. Returns how many
// targets were missed.
int PrintProgramTargetReport(const ProgramFigures& figures);

// Prints how each figure grows from the smaller folder to the larger: the exponent k of
// time = c * records^k, where 1 is linear growth. Returns how many grow faster than linearly.
int PrintGrowthReport(const ProgramFigures& smaller, const ProgramFigures& larger);

}  // namespace tq::bench
