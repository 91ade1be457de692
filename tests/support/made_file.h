#pragma once

#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace tq::test {

// Writes a small document at the path, with the folders it needs, and gives the path back.
inline QString MakeFile(const QString& path, const QByteArray& content = "Inhalt") {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

}  // namespace tq::test
