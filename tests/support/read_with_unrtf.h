#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace tq::test {

// unrtf's own text output writes "?" for every character beyond ASCII; these tags make it write
// them as numeric references instead, and mark paragraphs, so the test can decode both. Font sizes
// are read and dropped; without them unrtf refuses a document that changes the size.
constexpr const char* kUnrtfTags =
    "comment_begin\n\t<!--\ncomment_end\n\t-->\n"
    "fontsize_begin\n\t\nfontsize_end\n\t\n"
    "line_break\n\t<br>\n"
    "unisymbol_print\n\t&#%;\n";

// The paragraphs of the document as unrtf reads them, decoded to UTF-8.
inline std::vector<std::string> ReadWithUnrtf(const std::string& rtfPath, const TempFolder& tags,
                                              std::string& raw) {
    // unrtf reads its tags only with bare LF line ends.
    QFile conf(QString::fromStdString(tags.File("text.conf")));
    EXPECT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(kUnrtfTags);
    conf.close();
    QProcess unrtf;
    unrtf.start(
        QStandardPaths::findExecutable("unrtf"),
        {"-P", QString::fromStdString(tags.Path()), "--text", QString::fromStdString(rtfPath)});
    EXPECT_TRUE(unrtf.waitForFinished(10000));
    EXPECT_EQ(unrtf.exitCode(), 0) << unrtf.readAllStandardError().toStdString();
    QString text = QString::fromLatin1(unrtf.readAllStandardOutput());
    text.remove(QRegularExpression("<!--.*-->"));
    raw = text.toStdString();

    // UTF-16 code units, so the two halves of a surrogate pair join again.
    QString decoded;
    static const QRegularExpression reference("&#(\\d+);");
    qsizetype done = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        decoded += text.mid(done, match.capturedStart() - done);
        decoded += QChar(static_cast<char16_t>(match.captured(1).toUInt()));
        done = match.capturedEnd();
    }
    decoded += text.mid(done);
    std::vector<std::string> paragraphs;
    for (const QString& paragraph : decoded.trimmed().split("<br>")) {
        paragraphs.push_back(paragraph.toStdString());
    }
    return paragraphs;
}

inline bool UnrtfMissing() {
    return QStandardPaths::findExecutable("unrtf").isEmpty();
}

}  // namespace tq::test
