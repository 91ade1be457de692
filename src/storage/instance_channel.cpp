/*
 * Builds the socket names through which copies of the program on one data folder find each other:
 * a base name specific to the user and the folder, and its numbered variants.
 */
#include "storage/instance_channel.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace tq {

namespace {

// 64 bits of the hash keep two folders apart while the name stays short.
constexpr int kFolderHashLength = 16;

QString SocketSafe(QString text) {
    // Every character outside letters, digits, dot, underscore and hyphen becomes "_", so "a b/c"
    // becomes "a_b_c".
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    return text.replace(unsafe, QStringLiteral("_"));
}

}  // namespace

QString SingleInstanceChannelName(const QString& userId, const std::string& dataFolder) {
    const QByteArray folderHash =
        QCryptographicHash::hash(QByteArray::fromStdString(dataFolder), QCryptographicHash::Sha1)
            .toHex()
            .left(kFolderHashLength);
    return QStringLiteral("tarvelinquist-") + SocketSafe(userId) + QLatin1Char('-') +
           QString::fromLatin1(folderHash);
}

QStringList InstanceChannelFamily(const QString& channelName) {
    QStringList family{channelName};
    // Numbering starts at 2 because the bare name is the first member, so the family holds
    // kInstanceChannelCount names.
    for (int number = 2; number <= kInstanceChannelCount; ++number) {
        family << channelName + QLatin1Char('-') + QString::number(number);
    }
    return family;
}

}  // namespace tq
