#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStorageInfo>
#include <QUuid>
#include <csignal>
#include <string>

#include "platform/single_instance.h"
#include "support/temp_folder.h"
#include "test_paths.h"

namespace tq {
namespace {

using test::TempFolder;

constexpr int kStartTimeoutMs = 30000;
constexpr int kEndTimeoutMs = 30000;
constexpr int kPollMs = 50;

QByteArray ReadBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool CopyFile(const QString& from, const std::string& to) {
    return QFile::copy(from, QString::fromStdString(to));
}

// True once the process has put its own handler on SIGTERM, i.e. the program is past its start-up
// and a SIGTERM no longer ends it on the spot. The kernel shows the caught signals as a hex mask.
bool CatchesSigterm(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return false;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            bool ok = false;
            const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
            return ok && (mask & (1ULL << (SIGTERM - 1))) != 0;
        }
    }
    return false;
}

// The real program in a data folder of its own, under a name of its own, so that neither a
// running copy of the program nor another test answers its single-instance channel.
class ProgramEndToEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const QString name =
            QStringLiteral("tq_e2e_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
        binary_ = folder_.File(name.toStdString());
        ASSERT_TRUE(CopyFile(QStringLiteral(TQ_PROGRAM_BINARY), binary_)) << TQ_PROGRAM_BINARY;
        QFile::setPermissions(QString::fromStdString(binary_), QFileDevice::ReadOwner |
                                                                   QFileDevice::WriteOwner |
                                                                   QFileDevice::ExeOwner);
        for (const char* tmpl : {"i.xml", "l.xml"}) {
            ASSERT_TRUE(
                CopyFile(QStringLiteral(TQ_RESOURCE_DIR) + QLatin1String(tmpl), folder_.File(tmpl)))
                << tmpl;
        }
        const qint64 driveSize = QStorageInfo(QString::fromStdString(folder_.Path())).bytesTotal();
        ASSERT_GT(driveSize, 0);
        computerId_ = std::to_string(driveSize);
    }

    void TearDown() override {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kEndTimeoutMs);
        }
    }

    void Start(const QString& addedAsanOptions = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!addedAsanOptions.isEmpty()) {
            const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
            environment.insert(
                QStringLiteral("ASAN_OPTIONS"),
                options.isEmpty() ? addedAsanOptions : options + u':' + addedAsanOptions);
        }
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The variable a measuring build of the program reads: the installed program ignores it.
        environment.insert(QStringLiteral("TQ_REPORT_STARTUP"), QStringLiteral("1"));
        process_.setProcessEnvironment(environment);
        process_.setWorkingDirectory(QString::fromStdString(folder_.Path()));
        process_.start(QString::fromStdString(binary_), {});
        ASSERT_TRUE(process_.waitForStarted(kStartTimeoutMs)) << Errors();
    }

    // What the start-up has still to do: name this computer in the lock, make the databases
    // from the templates, and hand SIGTERM to the program's own handler. Empty when started up.
    std::string StillMissing() const {
        if (ReadBytes(folder_.File("sessionid.lock")) !=
            QByteArray::fromStdString(computerId_ + "\r\n")) {
            return "the lock file does not name this computer (" + computerId_ + ")";
        }
        for (const char* database : {"ideen.xml", "literatur.xml"}) {
            if (!QFileInfo::exists(QString::fromStdString(folder_.File(database)))) {
                return std::string(database) + " was not created";
            }
        }
        if (!CatchesSigterm(process_.processId())) {
            return "SIGTERM is not handled by the program";
        }
        return {};
    }

    void WaitForStartUp() {
        const QDeadlineTimer deadline(kStartTimeoutMs);
        for (std::string missing = StillMissing(); !missing.empty(); missing = StillMissing()) {
            // Waiting on the process also collects its output, and notices an early end.
            const bool ended =
                process_.waitForFinished(kPollMs) || process_.state() == QProcess::NotRunning;
            ASSERT_FALSE(ended) << "ended during the start-up, code " << process_.exitCode() << "\n"
                                << Errors();
            ASSERT_FALSE(deadline.hasExpired()) << "not started up in time: " << missing << "\n"
                                                << Errors();
        }
    }

    std::string Errors() { return process_.readAllStandardError().toStdString(); }

    // The socket files of the program's single-instance channels in the temporary folder.
    QStringList ChannelSockets() const {
        const QString channel = CurrentSingleInstanceChannelName(folder_.Path());
        return QDir(QDir::tempPath()).entryList({channel + u'*'}, QDir::System | QDir::Files);
    }

    TempFolder folder_;
    std::string binary_;
    std::string computerId_;
    QProcess process_;
};

TEST_F(ProgramEndToEndTest, SigtermSavesAsAtTheEndOfTheSessionAndEndsNormally) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(WaitForStartUp());
    const QByteArray notes = ReadBytes(folder_.File("ideen.xml"));
    const QByteArray references = ReadBytes(folder_.File("literatur.xml"));
    ASSERT_FALSE(notes.isEmpty());
    ASSERT_FALSE(references.isEmpty());
    ASSERT_EQ(ChannelSockets().size(), 1) << "the running program answers later starts";

    process_.terminate();
    ASSERT_TRUE(process_.waitForFinished(kEndTimeoutMs)) << "did not end\n" << Errors();
    const std::string errors = Errors();
    ASSERT_EQ(process_.exitStatus(), QProcess::NormalExit) << errors;
    EXPECT_EQ(process_.exitCode(), 0) << errors;

    EXPECT_EQ(ReadBytes(folder_.File("sessionid.lock")), QByteArray("0\r\n")) << errors;
    const QByteArray settings = ReadBytes(folder_.File("tq_" + computerId_ + ".ini"));
    EXPECT_TRUE(settings.startsWith("[Files]\r\n")) << settings.left(200).toStdString() << errors;
    EXPECT_TRUE(settings.contains("\r\nwindowstate=\"")) << settings.toStdString();
    // Written whole, the settings stored last included, before the process ended.
    EXPECT_TRUE(settings.contains("\r\noptionmenu=\"")) << settings.toStdString();
    EXPECT_TRUE(settings.endsWith("\r\n")) << settings.right(200).toStdString();
    // Nothing was changed, so nothing may come out different.
    EXPECT_TRUE(ReadBytes(folder_.File("ideen.xml")) == notes);
    EXPECT_TRUE(ReadBytes(folder_.File("literatur.xml")) == references);
    // The program reports nothing, whatever its environment says.
    EXPECT_TRUE(process_.readAllStandardOutput().isEmpty());
    EXPECT_EQ(ChannelSockets(), QStringList{}) << "the channel is closed at the end";
}

#if defined(__SANITIZE_ADDRESS__)
// A build under the sanitizers ends the normal way, with its exit handlers, so that the leak
// check runs at the end of the program: the address sanitizer's exit statistics show it did.
TEST_F(ProgramEndToEndTest, UnderTheSanitizersTheEndRunsTheLeakCheck) {
    ASSERT_NO_FATAL_FAILURE(Start(QStringLiteral("atexit=1")));
    ASSERT_NO_FATAL_FAILURE(WaitForStartUp());
    process_.terminate();
    ASSERT_TRUE(process_.waitForFinished(kEndTimeoutMs)) << "did not end\n" << Errors();
    const std::string errors = Errors();
    EXPECT_EQ(process_.exitCode(), 0) << errors;
    EXPECT_NE(errors.find("AddressSanitizer exit stats"), std::string::npos) << errors;
}
#endif

}  // namespace
}  // namespace tq
