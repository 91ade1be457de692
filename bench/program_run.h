#pragma once

#include <QTemporaryDir>
#include <string>
#include <vector>

namespace tq::bench {

// A program folder of its own: a copy of the program binary with the database templates beside
// it. The program keeps its data in its own folder, so this is also its data folder.
class ProgramFolder {
  public:
    // Throws std::runtime_error when the folder cannot be made.
    ProgramFolder(const std::string& programBinary, const std::string& templateFolder);

    // Ends in "/".
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + name; }
    const std::string& Program() const { return program_; }

  private:
    QTemporaryDir folder_;
    std::string path_;
    std::string program_;
};

// What the program printed once its start-up was done and its loop first idle.
struct StartupReport {
    double wallSeconds = 0;      // from starting the process to its report, seen from here
    double programSeconds = 0;   // from the program's own beginning, as it says
    long long peakRssBytes = 0;  // its peak resident size up to the report
    int notes = 0;
    int references = 0;
};

// Starts the program offscreen in its folder, waits for its report and for it to leave without
// saving. Throws std::runtime_error when it does not report or ends badly.
StartupReport ReportStartup(const ProgramFolder& folder);

// What the program printed of its searches right after the start-up.
struct SearchReport {
    double firstSeconds = 0;           // the first search
    std::vector<double> laterSeconds;  // the same search again, one after the other
    long long peakRssBytes = 0;        // its peak right after the first search
    int listedRows = 0;                // the rows the first search listed
};

// Starts the program offscreen in its folder, lets it search for `query` through the search box
// as soon as its loop is first idle, and then again; waits for it to leave without saving.
// Throws std::runtime_error when it does not report or ends badly.
SearchReport ReportSearches(const ProgramFolder& folder, const std::string& query);

// Starts the program on its folder, lets it change the note of this title through its editor and
// then ends it with SIGTERM, as the end of the desktop session does. Returns the seconds from
// the signal to the end of the process; throws std::runtime_error when the program does not say
// it changed the note or ends badly.
double TimeShutdownSaveOfChangedNote(const ProgramFolder& folder, const std::string& noteTitle);

}  // namespace tq::bench
