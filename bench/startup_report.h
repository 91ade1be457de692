#pragma once

#include "base/seams.h"
#include "storage/program_state.h"

namespace tq {

class TFenster;

// The program benchmark starts the measured build of the program with TQ_REPORT_STARTUP set;
// without it nothing here happens. Once the start-up's second step has run and the main loop is
// first idle, the program prints one line "startup-report elapsed_ms=... peak_rss_kib=...
// notes=... references=..." on stdout. With "1" it then gives the session lock back and ends
// without saving anything. With "change:<title>" it shows that note, changes its text through the
// editor's own commit and prints "startup-report changed <title>", then runs on until it is
// ended, so that the shutdown save of a changed database can be timed.
inline constexpr const char* kReportStartupVariable = "TQ_REPORT_STARTUP";
inline constexpr const char* kReportChangeNotePrefix = "change:";
// What the changed note gets appended.
inline constexpr const char* kReportChangedNoteSuffix = " Nachtrag zur Messung";

void ReportStartupWhenAsked(TFenster& window, ProgramState& state, Seams& seams);

}  // namespace tq
