#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <string>

namespace tq::test {

// What another program made of our files.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs an installed program (tools/setup installs the ones the tests use) and waits for it.
inline ProgramRun RunProgram(const QString& program, const QStringList& arguments,
                             const QString& workingFolder = {}) {
    ProgramRun run;
    const QString path = QStandardPaths::findExecutable(program);
    EXPECT_FALSE(path.isEmpty()) << program.toStdString() << " is not installed (tools/setup)";
    if (path.isEmpty()) {
        return run;
    }
    QProcess process;
    if (!workingFolder.isEmpty()) {
        process.setWorkingDirectory(workingFolder);
    }
    process.start(path, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

}  // namespace tq::test
