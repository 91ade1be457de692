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
// ended, so that the shutdown save of a changed database can be timed. With "search:<query>" it
// types the query into the search box and presses Return, as the first search after the
// start-up, then does so again a few times, prints "startup-report search first_ms=...
// later_ms=...,... peak_rss_kib=... listed=..." with its peak right after the first search and
// the rows it listed, and ends as with "1".
inline constexpr const char* kReportStartupVariable = "TQ_REPORT_STARTUP";
inline constexpr const char* kReportChangeNotePrefix = "change:";
inline constexpr const char* kReportSearchPrefix = "search:";
inline constexpr int kReportLaterSearches = 5;
// What the changed note gets appended.
inline constexpr const char* kReportChangedNoteSuffix = " Nachtrag zur Messung";

void ReportStartupWhenAsked(TFenster& window, ProgramState& state, Seams& seams);

}  // namespace tq
