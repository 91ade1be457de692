#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace tq {

// How many copies of the program on one data folder can each answer a later start.
inline constexpr int kInstanceChannelCount = 16;

// The channel of one user's copies on one data folder: the user id and a short hash of the
// folder's path, so copies on other folders and other users' copies never meet, and the socket
// path stays short. Characters that a socket name cannot hold become "_".
QString SingleInstanceChannelName(const QString& userId, const std::string& dataFolder);

// The numbered family of a channel: the name itself, then name-2 up to name-16. Every copy that
// goes on opens one of them, so a later start is asked while any copy still runs.
QStringList InstanceChannelFamily(const QString& channelName);

}  // namespace tq
