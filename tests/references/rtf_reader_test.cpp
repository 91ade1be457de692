// Our RTF documents read by a real RTF reader: every value comes back as it was written, and no
// value turns into a control word or ends a group early.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <string>
#include <vector>

#include "references/citation_style_fixture.h"
#include "references/full_citation.h"
#include "references/style_preview.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

// unrtf's own text output writes "?" for every character beyond ASCII; these tags make it write
// them as numeric references instead, and mark paragraphs, so the test can decode both.
constexpr const char* kUnrtfTags =
    "comment_begin\n\t<!--\ncomment_end\n\t-->\n"
    "line_break\n\t<br>\n"
    "unisymbol_print\n\t&#%;\n";

// The paragraphs of the document as unrtf reads them, decoded to UTF-8.
std::vector<std::string> ReadWithUnrtf(const std::string& rtfPath, const test::TempFolder& tags,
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

bool UnrtfMissing() {
    return QStandardPaths::findExecutable("unrtf").isEmpty();
}

CitationFields Awkward(const std::string& title) {
    CitationFields record;
    record[kRefType] = "Artikel";
    record[kRefAuthors] = "Łukasiewicz, Émile; Bäcker, Jörg";
    record[kRefTitle] = title;
    record[kRefJournal] = "Revue {d'économie} \\par \\b0 ß";
    record[kRefYear] = "1970";
    return record;
}

TEST(RtfReader, AFullCitationComesBackWhole) {
    if (UnrtfMissing()) {
        GTEST_SKIP() << "unrtf is not installed (tools/setup installs it)";
    }
    test::TempFolder folder;
    const CitationStyleTable style = test::AuthorYearStyle();
    const CitationFields record = Awkward("Sets {A} \\ {B}} of ä, é, ł and 😀");
    WriteTextLines(
        folder.File("citation.rtf"),
        {"{\\rtf1\\ansi ", "\\par " + FormatFullCitation(style, record, true), "\\par }"});

    std::string raw;
    const std::vector<std::string> paragraphs =
        ReadWithUnrtf(folder.File("citation.rtf"), folder, raw);
    const std::string plain = FormatFullCitation(style, record, false);
    EXPECT_EQ(plain,
              "Łukasiewicz, É. & Bäcker, J. (1970): Sets {A} \\ {B}} of ä, é, ł and 😀. In: Revue "
              "{d'économie} \\par \\b0 ß, ");
    EXPECT_EQ(paragraphs, (std::vector<std::string>{"", plain, ""}));
    // The only backslashes left are the three the values hold.
    EXPECT_EQ(std::count(raw.begin(), raw.end(), '\\'), 3);
}

TEST(RtfReader, TheExactPreviewComesBackWhole) {
    if (UnrtfMissing()) {
        GTEST_SKIP() << "unrtf is not installed (tools/setup installs it)";
    }
    test::TempFolder folder;
    ProgramState state;
    state.AllocateTables(10);
    state.DataFolder = folder.Path();
    state.StyleTable = test::AuthorYearStyle();
    const std::vector<std::string> titles = {"{First}", "Second \\", "Third } 😀"};
    for (int row = 1; row <= 3; ++row) {
        const CitationFields record = Awkward(titles[static_cast<size_t>(row - 1)]);
        for (int column = 2; column <= kReferenceColumns; ++column) {
            state.ReferenceTable.Cell(row, column) = record[static_cast<size_t>(column)];
        }
        state.ReferenceTable.Cell(row, kRefId) = std::to_string(row);
    }
    test::FakeSeams seams;
    const std::string path = WriteExactPreview(state, seams, kArticleTemplate);

    std::string raw;
    const std::vector<std::string> paragraphs = ReadWithUnrtf(path, folder, raw);
    std::vector<std::string> expected{""};
    for (int row = 3; row >= 1; --row) {
        expected.push_back(FormatFullCitation(
            state.StyleTable, CitationFieldsOfRow(state.ReferenceTable, row), false));
    }
    expected.emplace_back();
    EXPECT_EQ(paragraphs, expected);
    EXPECT_NE(expected[1].find("Third } 😀"), std::string::npos);
}

}  // namespace
}  // namespace tq
