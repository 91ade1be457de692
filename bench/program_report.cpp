#include "program_report.h"

#include <cstdio>
#include <string>

#include "report_rows.h"

namespace tq::bench {

namespace {

constexpr double kStartupMostTimesRead = 1.5;
constexpr double kPeakMostTimesFiles = 2.0;
constexpr double kSaveMostTimesWrite = 1.5;

}  // namespace

int PrintProgramTargetReport(const ProgramFigures& figures) {
    std::printf("\nTimes are the median wall time of the runs, each in a fresh process.\n");
    PrintReportRow("figure", "value", "baseline", "ratio", "target", "result");
    int missed = 0;

    PrintReportRow("start-up", Milliseconds(figures.startupSeconds), "-", "-", "-",
                   "part of the next");
    PrintReportRow("empty start", Milliseconds(figures.emptyStartupSeconds), "-", "-", "-",
                   "part of the next");
    const double startup = figures.startupSeconds - figures.emptyStartupSeconds;
    const double startupRatio = startup / figures.readSeconds;
    const bool startupMet = startupRatio <= kStartupMostTimesRead;
    missed += startupMet ? 0 : 1;
    PrintReportRow("start-up - empty", Milliseconds(startup),
                   "read files " + Milliseconds(figures.readSeconds), Ratio(startupRatio),
                   "<= " + FormatNumber("%gx", kStartupMostTimesRead), Verdict(startupMet));

    PrintReportRow("empty start peak", Mebibytes(figures.emptyPeakBytes), "-", "-", "-",
                   "part of the next");
    const long long peakLimit =
        static_cast<long long>(kPeakMostTimesFiles * static_cast<double>(figures.filesBytes)) +
        figures.emptyPeakBytes;
    const bool peakMet = figures.peakBytes <= peakLimit;
    missed += peakMet ? 0 : 1;
    PrintReportRow("start-up peak", Mebibytes(figures.peakBytes),
                   "files " + Mebibytes(figures.filesBytes),
                   Ratio(static_cast<double>(figures.peakBytes - figures.emptyPeakBytes) /
                         static_cast<double>(figures.filesBytes)),
                   "<= " + Mebibytes(peakLimit), Verdict(peakMet));

    const double saveRatio = figures.saveSeconds / figures.writeSyncSeconds;
    const bool saveMet = saveRatio <= kSaveMostTimesWrite;
    missed += saveMet ? 0 : 1;
    PrintReportRow("save at SIGTERM", Milliseconds(figures.saveSeconds),
                   "write+fdatasync " + Milliseconds(figures.writeSyncSeconds), Ratio(saveRatio),
                   "<= " + FormatNumber("%gx", kSaveMostTimesWrite), Verdict(saveMet));
    std::printf(
        "(peak ratio: above the empty start, per byte of the files; the notes file as"
        " saved: %s)\n",
        Mebibytes(figures.notesFileBytes).c_str());
    if (missed > 0) {
        std::printf("%d of 3 targets missed\n", missed);
    }
    return missed;
}

}  // namespace tq::bench
