#pragma once

#include <QLocalServer>
#include <QString>

namespace tq {

// Tells a second start of the program on this computer from the first: the first start opens a
// local channel that later starts find.
class SingleInstance {
  public:
    explicit SingleInstance(QString channelName);

    // True when another instance holds the channel and answers on it.
    bool AnotherInstanceRuns() const;
    // Opens the channel for later starts; only this user may connect. False when it cannot be
    // opened, which only costs the probe of a later start.
    bool Open();

    const QString& ChannelName() const { return channelName_; }

  private:
    QString channelName_;
    QLocalServer server_;
};

// One channel per executable name and user, so two users on one machine each run their own
// program. Characters that a socket name cannot hold become "_".
QString SingleInstanceChannelName(const QString& executableFileName, const QString& userName);

// The channel name for this process: its executable's file name and the logged-in user.
QString CurrentSingleInstanceChannelName();

}  // namespace tq
