#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalSocket>
#include <QRegularExpression>

namespace tq {

namespace {

// Long enough for a running instance's event loop to accept, short enough not to delay a start.
constexpr int kConnectTimeoutMs = 500;

QString SocketSafe(QString text) {
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    return text.replace(unsafe, QStringLiteral("_"));
}

}  // namespace

SingleInstance::SingleInstance(QString channelName) : channelName_(std::move(channelName)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
}

bool SingleInstance::AnotherInstanceRuns() const {
    QLocalSocket probe;
    probe.connectToServer(channelName_);
    const bool answered = probe.waitForConnected(kConnectTimeoutMs);
    probe.abort();
    return answered;
}

bool SingleInstance::Open() {
    if (server_.isListening()) {
        return true;
    }
    if (server_.listen(channelName_)) {
        return true;
    }
    // A channel left behind by a crashed instance answers nobody: clear it and try once more.
    QLocalServer::removeServer(channelName_);
    return server_.listen(channelName_);
}

QString SingleInstanceChannelName(const QString& executableFileName, const QString& userName) {
    return SocketSafe(executableFileName) + QLatin1Char('-') + SocketSafe(userName);
}

QString CurrentSingleInstanceChannelName() {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) {
        user = qEnvironmentVariable("USERNAME");
    }
    return SingleInstanceChannelName(QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                                     user);
}

}  // namespace tq
