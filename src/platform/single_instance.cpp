#include "platform/single_instance.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QtGlobal>

#include "storage/instance_channel.h"

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace tq {

namespace {

// Long enough for a running instance's event loop to accept, short enough not to delay a start.
constexpr int kConnectTimeoutMs = 500;

bool Answers(const QString& channel) {
    QLocalSocket probe;
    probe.connectToServer(channel);
    const bool answered = probe.waitForConnected(kConnectTimeoutMs);
    probe.abort();
    return answered;
}

// The user id on POSIX, which no environment can leave out; Windows keeps the user's name.
QString CurrentUserId() {
#ifdef Q_OS_WIN
    return qEnvironmentVariable("USERNAME");
#else
    return QString::number(getuid());
#endif
}

}  // namespace

SingleInstance::SingleInstance(QString channelName) : channelName_(std::move(channelName)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
}

bool SingleInstance::AnotherInstanceRuns() const {
    for (const QString& channel : InstanceChannelFamily(channelName_)) {
        if (server_.isListening() && server_.serverName() == channel) {
            continue;
        }
        if (Answers(channel)) {
            return true;
        }
    }
    return false;
}

bool SingleInstance::Open() {
    if (server_.isListening()) {
        return true;
    }
    for (const QString& channel : InstanceChannelFamily(channelName_)) {
        if (Answers(channel)) {
            continue;
        }
        if (server_.listen(channel)) {
            return true;
        }
        // A channel left behind by a crashed copy answers nobody: clear it and try once more.
        QLocalServer::removeServer(channel);
        if (server_.listen(channel)) {
            return true;
        }
    }
    return false;
}

void SingleInstance::Close() {
    server_.close();
}

QString CurrentSingleInstanceChannelName(const std::string& dataFolder) {
    // The same folder reached by another path is the same data.
    const QFileInfo folder(QString::fromStdString(dataFolder));
    const QString canonical = folder.canonicalFilePath();
    const QString path = canonical.isEmpty() ? folder.absoluteFilePath() : canonical;
    return SingleInstanceChannelName(CurrentUserId(), path.toStdString());
}

}  // namespace tq
