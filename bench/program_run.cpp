/*
 * Runs a copy of the program as a child process and turns what it prints into figures.
 * ProgramFolder gives each run a private temporary folder holding the binary and the two XML
 * templates. ProgramProcess starts the binary offscreen in that folder, with the report mode set
 * in an environment variable, and reads its standard output line by line. ReportStartup,
 * ReportSearches and TimeShutdownSaveOfChangedNote each start one process. Each waits for the
 * report line it needs, parses that line and then requires an exit code of 0. The destructor kills
 * any process that is still running when one of these steps throws.
 */
#include "program_run.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <chrono>
#include <csignal>
#include <sstream>
#include <stdexcept>

#include "startup_report.h"

namespace tq::bench {

namespace {

// A large folder on a slow machine starts in seconds; these only catch a program that hangs.
constexpr int kReportTimeoutMs = 300000;
constexpr int kEndTimeoutMs = 300000;
// The line prefixes the program prints. WaitForLine strips the prefix, so each parser starts at
// the first number: kReportLine and kSearchLine end just before it.
constexpr const char* kReportLine = "startup-report elapsed_ms=";
constexpr const char* kChangedLine = "startup-report changed ";
constexpr const char* kSearchLine = "startup-report search first_ms=";

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// QFile::copy does not overwrite an existing file, so any earlier file at `to` is removed first.
void CopyInto(const QString& from, const std::string& to) {
    QFile::remove(Text(to));
    if (!QFile::copy(from, Text(to))) {
        throw std::runtime_error("cannot copy " + from.toStdString() + " to " + to);
    }
}

// The program offscreen, in its folder, with the report asked for in `mode`.
class ProgramProcess {
  public:
    // Only standard output is read here. ForwardedErrorChannel passes the child's standard error
    // straight through to this process. started_ is taken before start(), so the wall time
    // includes creating the process.
    ProgramProcess(const ProgramFolder& folder, const std::string& mode) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QString::fromUtf8(kReportStartupVariable), Text(mode));
        process_.setProcessEnvironment(environment);
        process_.setWorkingDirectory(Text(folder.Path()));
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        started_ = std::chrono::steady_clock::now();
        process_.start(Text(folder.Program()), {});
        if (!process_.waitForStarted(kReportTimeoutMs)) {
            throw std::runtime_error("the program did not start: " +
                                     process_.errorString().toStdString());
        }
    }

    // Kills a program that is still running, for example after WaitForLine has thrown, so that no
    // child outlives the run.
    ~ProgramProcess() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kEndTimeoutMs);
        }
    }

    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    // The next output line that starts with `prefix`, without it; throws when the program ends or
    // hangs first.
    std::string WaitForLine(const std::string& prefix) {
        // The deadline restarts on each call; it does not cover the whole life of the process.
        const QDeadlineTimer deadline(kReportTimeoutMs);
        for (;;) {
            // Lines without the prefix are read and dropped. A report line therefore cannot be
            // found again by a later call.
            while (process_.canReadLine()) {
                const std::string line = process_.readLine().trimmed().toStdString();
                if (line.starts_with(prefix)) {
                    return line.substr(prefix.size());
                }
            }
            // The state is checked only after the buffered lines are drained. A report printed
            // just before the program exits is still found.
            if (process_.state() == QProcess::NotRunning) {
                throw std::runtime_error("the program ended without printing \"" + prefix + "\"");
            }
            if (deadline.hasExpired()) {
                throw std::runtime_error("the program did not print \"" + prefix + "\" in time");
            }
            // Waits at most 100 ms, so the state and the deadline are checked again even while the
            // program prints nothing.
            process_.waitForReadyRead(100);
        }
    }

    double SecondsSinceStart() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    }

    void Terminate() { process_.terminate(); }

    // Throws unless the program ends by itself with exit code 0.
    void WaitForNormalEnd() {
        if (!process_.waitForFinished(kEndTimeoutMs)) {
            throw std::runtime_error("the program did not end");
        }
        // A crash or a kill gives CrashExit, so it fails here even when the exit code reads 0.
        if (process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 0) {
            throw std::runtime_error("the program ended with code " +
                                     std::to_string(process_.exitCode()));
        }
    }

  private:
    QProcess process_;
    std::chrono::steady_clock::time_point started_;
};

// "elapsed_ms=12.3 peak_rss_kib=456 notes=7 references=8" after the line's prefix.
StartupReport ParseReport(const std::string& figures) {
    // For "12.3 peak_rss_kib=456 notes=7 references=8": 12.3 is read first. Each ignore() then
    // skips past the next '=', so 456, 7 and 8 follow.
    std::istringstream fields(figures);
    StartupReport report;
    long long peakKib = 0;
    char check = 0;
    fields >> report.programSeconds;
    fields.ignore(64, '=');
    fields >> peakKib;
    fields.ignore(64, '=');
    fields >> report.notes;
    fields.ignore(64, '=');
    fields >> report.references;
    // Fails when any number could not be read, or when any non-blank text is left after the
    // references.
    if (!fields || fields >> check) {
        throw std::runtime_error("the program's report cannot be read: " + figures);
    }
    // Converts to seconds and bytes: 12.3 ms gives 0.0123 s, and 456 KiB gives 466944 bytes.
    report.programSeconds /= 1000;
    report.peakRssBytes = peakKib * 1024;
    return report;
}

// "12.3 later_ms=4.5,6.7 peak_rss_kib=890 listed=3" after the line's prefix.
SearchReport ParseSearchReport(const std::string& figures) {
    std::istringstream fields(figures);
    SearchReport report;
    std::string later;
    long long peakKib = 0;
    fields >> report.firstSeconds;
    fields.ignore(64, '=');
    // For "12.3 later_ms=4.5,6.7 peak_rss_kib=890 listed=3", this takes "4.5,6.7", up to the blank
    // before the peak.
    std::getline(fields, later, ' ');
    fields.ignore(64, '=');
    fields >> peakKib;
    fields.ignore(64, '=');
    fields >> report.listedRows;
    std::istringstream laterFields(later);
    double milliseconds = 0;
    // ignore(1) skips the comma between times, so "4.5,6.7" becomes 0.0045 and 0.0067 seconds.
    while (laterFields >> milliseconds) {
        report.laterSeconds.push_back(milliseconds / 1000);
        laterFields.ignore(1);
    }
    if (!fields || report.laterSeconds.empty()) {
        throw std::runtime_error("the program's search report cannot be read: " + figures);
    }
    report.firstSeconds /= 1000;
    report.peakRssBytes = peakKib * 1024;
    return report;
}

}  // namespace

ProgramFolder::ProgramFolder(const std::string& programBinary, const std::string& templateFolder) {
    if (!folder_.isValid()) {
        throw std::runtime_error("no temporary folder: " + folder_.errorString().toStdString());
    }
    // The path ends in "/", so File() can append a bare name.
    path_ = folder_.path().toStdString() + "/";
    program_ = File(QFileInfo(Text(programBinary)).fileName().toStdString());
    CopyInto(Text(programBinary), program_);
    // The copy gets owner read, write and execute, so QProcess can start it from the folder.
    QFile::setPermissions(Text(program_),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Only these two templates are copied; the program finds them in its working directory, which
    // is this folder.
    for (const char* name : {"i.xml", "l.xml"}) {
        CopyInto(Text(templateFolder + name), File(name));
    }
}

StartupReport ReportStartup(const ProgramFolder& folder) {
    ProgramProcess program(folder, "1");
    const std::string figures = program.WaitForLine(kReportLine);
    // Taken as soon as the line is read, so the wall time leaves out the program's exit.
    const double wallSeconds = program.SecondsSinceStart();
    program.WaitForNormalEnd();
    StartupReport report = ParseReport(figures);
    report.wallSeconds = wallSeconds;
    return report;
}

SearchReport ReportSearches(const ProgramFolder& folder, const std::string& query) {
    ProgramProcess program(folder, kReportSearchPrefix + query);
    const std::string figures = program.WaitForLine(kSearchLine);
    program.WaitForNormalEnd();
    return ParseSearchReport(figures);
}

double TimeShutdownSaveOfChangedNote(const ProgramFolder& folder, const std::string& noteTitle) {
    ProgramProcess program(folder, kReportChangeNotePrefix + noteTitle);
    program.WaitForLine(kChangedLine);
    // Taken after the program says it changed the note and just before the signal. The result
    // covers the save triggered by SIGTERM and the process's end.
    const auto endRequested = std::chrono::steady_clock::now();
    program.Terminate();
    program.WaitForNormalEnd();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - endRequested).count();
}

}  // namespace tq::bench
