#pragma once

#include <QLocalServer>
#include <QString>
#include <string>

namespace tq {

// Tells a later start of the program on the same data folder from the copies already running:
// every copy that goes on opens one channel of a numbered family, and a start probes them all.
class SingleInstance {
  public:
    explicit SingleInstance(QString channelName);

    // True when another copy holds a channel of the family and answers on it.
    bool AnotherInstanceRuns() const;
    // Opens the first channel of the family that nobody answers on; only this user may connect.
    // False when none can be opened, which only costs the probe of a later start.
    bool Open();
    // Stops answering later starts.
    void Close();

    const QString& ChannelName() const { return channelName_; }

  private:
    QString channelName_;
    QLocalServer server_;
};

// The channel name for this process: the logged-in user and the data folder.
QString CurrentSingleInstanceChannelName(const std::string& dataFolder);

}  // namespace tq
