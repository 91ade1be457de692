#pragma once

namespace tq::bench {

// The medians of the runs of the whole program and of the plain file work beside them.
struct ProgramFigures {
    double startupSeconds = 0;       // the generated folder, from the process start to idle
    double emptyStartupSeconds = 0;  // the same on an empty folder
    double readSeconds = 0;          // both files read into fresh memory in a fresh process
    long long peakBytes = 0;         // the start-up's peak resident size
    long long emptyPeakBytes = 0;
    long long filesBytes = 0;      // both files on disk
    double saveSeconds = 0;        // from SIGTERM to the end, with a note changed
    double writeSyncSeconds = 0;   // write + fdatasync of the saved notes file from fresh memory
    long long notesFileBytes = 0;  // the notes file as saved
};

// Prints every figure beside its target: the start-up less the empty start at most 1.5 times
// reading both files, the peak memory at most twice the files plus the empty start's, and the
// shutdown save at most 1.5 times writing and syncing the same bytes. Returns how many targets
// were missed.
int PrintProgramTargetReport(const ProgramFigures& figures);

}  // namespace tq::bench
