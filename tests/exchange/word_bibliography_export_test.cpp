/*
 * Tests the export of references to the bibliography XML read by Word. WordBibliographyText writes
 * the sources of given rows, taking each GUID from a passed generator so output can be compared
 * exactly, and XmlEscaped makes every value well-formed XML. WordBibliographyFolder picks where
 * the file goes, and ExportWordBibliography reads the saved reference database and writes the
 * file. The file-level tests check the result with xmllint and the bibutils reader, both run as
 * outside programs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QString>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/program_error.h"
#include "exchange/reference_exports.h"
#include "exchange/word_bibliography_folder.h"
#include "exchange/xml_text.h"
#include "storage/reference_database.h"
#include "storage/text_file.h"
#include "support/hostile_reference_table.h"
#include "support/mods_records.h"
#include "support/run_program.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

using test::ReferenceRow;

// Numbered GUIDs, so a file can be compared byte for byte.
std::function<std::string()> CountingGuids() {
    // The count lives in the mutable lambda, so each CountingGuids call starts again at 1; the
    // number is left-padded to 12 digits, so the 200th GUID ends in 000000000200.
    return [count = 0]() mutable {
        const std::string number = std::to_string(++count);
        return "{00000000-0000-0000-0000-" + std::string(12 - number.size(), '0') + number + "}";
    };
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    // Searching again from at + 1 counts overlapping matches: "aa" occurs twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(WordBibliographyText, WritesSourcesInWordsFormat) {
    // Authors split at "; " into persons, each split at its comma into last and first name; a name
    // without a comma gets an empty first name, and a row without authors gets no author block.
    const std::vector<RecordRow> references = {
        ReferenceRow({{kRefId, "12"},
                      {kRefType, "Artikel"},
                      {kRefAuthors, "Kestrin, Harald A.; Ahn, Mira"},
                      {kRefYear, "2019"},
                      {kRefTitle, "Wege & Irrwege <im> \"Archiv\""},
                      {kRefSubtitle, "nicht exportiert"},
                      {kRefJournal, "Zeitschrift für Ökologie"},
                      {kRefVolume, "12"},
                      {kRefIssue, "3"},
                      {kRefPages, "45-67"},
                      {kRefEditors, "Berg, Ute"},
                      {kRefAnnotation, "Notiz"}}),
        ReferenceRow({{kRefId, "3"},
                      {kRefType, "Kapitel"},
                      {kRefAuthors, "Lindqvist"},
                      {kRefTitle, "Ohne Jahr"},
                      {kRefPublisher, "Verlag O'Brien"},
                      {kRefPlace, "Zürich"}}),
        ReferenceRow(
            {{kRefId, "40"}, {kRefType, "Buch"}, {kRefYear, "2001"}, {kRefTitle, "Anonym"}}),
    };
    // The pointers stay valid because references is not changed after this loop.
    std::vector<const RecordRow*> rows;
    for (const RecordRow& reference : references) {
        rows.push_back(&reference);
    }

    // Tags are "Tq" plus the id, GUIDs follow row order, and only mapped fields are written:
    // subtitle, issue, editors and annotation are not, empty fields leave no element, and every
    // line ends in \r\n.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n"
        "<b:Sources SelectedStyle=\"\" "
        "xmlns:b=\"http://schemas.openxmlformats.org/officeDocument/2006/bibliography\" "
        "xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/bibliography\">\r\n"
        "<b:Source>\r\n"
        "<b:Tag>Tq12</b:Tag>\r\n"
        "<b:Guid>{00000000-0000-0000-0000-000000000001}</b:Guid>\r\n"
        "<b:SourceType>JournalArticle</b:SourceType>\r\n"
        "<b:Author><b:Author>\r\n"
        "<b:NameList>\r\n"
        "<b:Person>\r\n"
        "<b:Last>Kestrin</b:Last>\r\n"
        "<b:First>Harald A.</b:First>\r\n"
        "</b:Person>\r\n"
        "<b:Person>\r\n"
        "<b:Last>Ahn</b:Last>\r\n"
        "<b:First>Mira</b:First>\r\n"
        "</b:Person>\r\n"
        "</b:NameList>\r\n"
        "</b:Author></b:Author>\r\n"
        "<b:Year>2019</b:Year>\r\n"
        "<b:Title>Wege &amp; Irrwege &lt;im&gt; &quot;Archiv&quot;</b:Title>\r\n"
        "<b:JournalName>Zeitschrift für Ökologie</b:JournalName>\r\n"
        "<b:Volume>12</b:Volume>\r\n"
        "<b:Pages>45-67</b:Pages>\r\n"
        "</b:Source>\r\n"
        "<b:Source>\r\n"
        "<b:Tag>Tq3</b:Tag>\r\n"
        "<b:Guid>{00000000-0000-0000-0000-000000000002}</b:Guid>\r\n"
        "<b:SourceType>Book</b:SourceType>\r\n"
        "<b:Author><b:Author>\r\n"
        "<b:NameList>\r\n"
        "<b:Person>\r\n"
        "<b:Last>Lindqvist</b:Last>\r\n"
        "<b:First></b:First>\r\n"
        "</b:Person>\r\n"
        "</b:NameList>\r\n"
        "</b:Author></b:Author>\r\n"
        "<b:Title>Ohne Jahr</b:Title>\r\n"
        "<b:Publisher>Verlag O&apos;Brien</b:Publisher>\r\n"
        "<b:City>Zürich</b:City>\r\n"
        "</b:Source>\r\n"
        "<b:Source>\r\n"
        "<b:Tag>Tq40</b:Tag>\r\n"
        "<b:Guid>{00000000-0000-0000-0000-000000000003}</b:Guid>\r\n"
        "<b:SourceType>Book</b:SourceType>\r\n"
        "<b:Year>2001</b:Year>\r\n"
        "<b:Title>Anonym</b:Title>\r\n"
        "</b:Source>\r\n"
        "</b:Sources>\r\n";
    EXPECT_EQ(WordBibliographyText(rows, CountingGuids()), expected);
}

TEST(WordBibliographyText, OnlyArticlesAreJournalArticles) {
    // Only "Artikel" gives JournalArticle; every other type, known, unknown or empty, falls back
    // to Book.
    const std::pair<std::string, std::string> cases[] = {
        {"Buch", "Book"},       {"Artikel", "JournalArticle"}, {"Kapitel", "Book"},
        {"Sammelband", "Book"}, {"Webseite", "Book"},          {"THES", "Book"},
        {"", "Book"},
    };
    for (const auto& [type, sourceType] : cases) {
        const RecordRow reference = ReferenceRow({{kRefId, "1"}, {kRefType, type}});
        EXPECT_NE(WordBibliographyText({&reference}, CountingGuids())
                      .find("<b:SourceType>" + sourceType + "</b:SourceType>\r\n"),
                  std::string::npos)
            << type;
    }
}

TEST(WordBibliographyText, KeepsValuesOnTheirLineAndEveryPerson) {
    // The trailing "; " after the last author yields no empty person, so the count is exactly 300;
    // both \r\n and \n in the title become a single blank each.
    std::string authors;
    for (int i = 1; i <= 300; ++i) {
        authors += "Autor" + std::to_string(i) + ", Vorname; ";
    }
    const RecordRow reference = ReferenceRow(
        {{kRefId, "1"}, {kRefAuthors, authors}, {kRefTitle, "Erste\r\nZweite\nDritte"}});
    const std::string text = WordBibliographyText({&reference}, CountingGuids());
    EXPECT_EQ(Occurrences(text, "<b:Person>"), 300U);
    EXPECT_NE(text.find("<b:Last>Autor300</b:Last>"), std::string::npos);
    EXPECT_NE(text.find("<b:Title>Erste Zweite Dritte</b:Title>\r\n"), std::string::npos);
}

TEST(WordBibliographyText, WritesAtMost200CompleteSources) {
    // Of 250 rows only the first 200 are written, each source closed, and the file still ends with
    // the closing tag of the list.
    std::vector<RecordRow> references;
    for (int id = 1; id <= 250; ++id) {
        references.push_back(ReferenceRow({{kRefId, std::to_string(id)},
                                           {kRefType, "Buch"},
                                           {kRefTitle, "Titel " + std::to_string(id)}}));
    }
    std::vector<const RecordRow*> rows;
    for (const RecordRow& reference : references) {
        rows.push_back(&reference);
    }
    const std::string text = WordBibliographyText(rows, CountingGuids());
    EXPECT_EQ(Occurrences(text, "<b:Source>\r\n"), 200U);
    EXPECT_EQ(Occurrences(text, "</b:Source>\r\n"), 200U);
    EXPECT_EQ(Occurrences(text, "<b:Title>"), 200U);
    const std::string last =
        "<b:Tag>Tq200</b:Tag>\r\n"
        "<b:Guid>{00000000-0000-0000-0000-000000000200}</b:Guid>\r\n"
        "<b:SourceType>Book</b:SourceType>\r\n"
        "<b:Title>Titel 200</b:Title>\r\n"
        "</b:Source>\r\n"
        "</b:Sources>\r\n";
    EXPECT_TRUE(text.ends_with(last)) << text.substr(text.size() - 300);
}

TEST(XmlEscaped, EscapesTheFiveSpecialCharacters) {
    // An ampersand is escaped even when it already starts an entity, and multibyte characters pass
    // unchanged.
    EXPECT_EQ(XmlEscaped(R"(a&b<c>d"e'f)"), "a&amp;b&lt;c&gt;d&quot;e&apos;f");
    EXPECT_EQ(XmlEscaped("Łódź 東京 &amp;"), "Łódź 東京 &amp;amp;");
    // The length 11 keeps the NUL and the "d" after it in the string; every control byte but tab,
    // CR and LF is dropped.
    EXPECT_EQ(XmlEscaped(std::string("a\x01\x0B\x1F\tb\r\nc\0d", 11)), "a\tb\r\ncd");
}

TEST(XmlEscaped, WritesOnlyCharactersXmlAllows) {
    const std::pair<std::string, std::string> cases[] = {
        {"Gr\xF6\xDF"
         "e",
         "Gr\uFFFD\uFFFDe"},                                       // Windows-1252, not UTF-8
        {"a\xC3", "a\uFFFD"},                                      // cut off at the end
        {"\xC0\xAF", "\uFFFD\uFFFD"},                              // overlong "/"
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},                    // a surrogate
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},          // above U+10FFFF
        {"a\uFFFF\uFFFEb\uFFFD", "ab\uFFFD"},                      // forbidden by XML
        {"\U0001F600 \uE000 \uD7FF", "\U0001F600 \uE000 \uD7FF"},  // allowed
    };
    // Each byte of a malformed sequence becomes its own U+FFFD, so the surrogate gives three,
    // while the non-characters U+FFFF and U+FFFE are removed rather than replaced.
    for (const auto& [value, escaped] : cases) {
        EXPECT_EQ(XmlEscaped(value), escaped) << value;
    }
}

TEST(WordBibliographyFolder, IsWordsFolderOnWindowsOnly) {
    struct Case {
        Platform platform;
        std::string appData;
        std::string folder;
    };
    // On Windows with an appData path the bibliography subfolder is appended, with a backslash
    // added only if the path lacks one; otherwise the data folder is used.
    const std::string data = "/daten/";
    const Case cases[] = {
        {Platform::kWindows, R"(C:\Users\ahn\AppData\Roaming)",
         R"(C:\Users\ahn\AppData\Roaming\Microsoft\Bibliography\)"},
        {Platform::kWindows, R"(C:\Roaming\)", R"(C:\Roaming\Microsoft\Bibliography\)"},
        {Platform::kWindows, "", data},
        {Platform::kOther, "/home/ahn/.config", data},
        {Platform::kOther, "", data},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordBibliographyFolder(c.platform, c.appData, data), c.folder)
            << (c.platform == Platform::kWindows ? "Windows " : "other ") << c.appData;
    }
}

// What xmllint makes of an XPath expression over the file, its prefix b bound to Word's namespace.
std::string XPathValue(const std::string& path, const std::string& expression) {
    std::string local = expression;
    // xmllint binds no prefixes of its own: name the elements by their local names.
    for (size_t at = local.find("b:"); at != std::string::npos; at = local.find("b:", at)) {
        const size_t end = local.find_first_of("/[)", at);
        const std::string name = local.substr(at + 2, end - at - 2);
        const std::string replacement = "*[local-name()='" + name + "']";
        local.replace(at, end - at, replacement);
        at += replacement.size();
    }
    const test::ProgramRun run = test::RunProgram(
        "xmllint", {"--xpath", QString::fromStdString(local), QString::fromStdString(path)});
    EXPECT_EQ(run.exitCode, 0) << local << ": " << run.err;
    // A newline ending xmllint's answer is dropped so values compare directly.
    return run.out.ends_with('\n') ? run.out.substr(0, run.out.size() - 1) : run.out;
}

// A data folder with a saved reference database.
class WordExportTest : public testing::Test {
  protected:
    // Tables get ten spare rows and references fill rows from 1; the database file is written
    // because the export reads that file, not the tables.
    void Save(const std::vector<RecordRow>& references) {
        state_.AllocateTables(static_cast<int>(references.size()) + 10);
        int row = 0;
        for (const RecordRow& reference : references) {
            state_.ReferenceTable.Row(++row) = reference;
        }
        WriteFileAtomically(state_.ReferenceFilePath(), ReferenceDatabaseBytes(state_));
    }

    std::string Export() {
        const std::string path = ExportWordBibliography(state_);
        EXPECT_EQ(path, folder_.File(kWordExportFile));
        return ReadWholeFile(path);
    }

    test::TempFolder folder_;
    // folder_ is declared before state_, so it exists when this initializer reads its path.
    ProgramState state_ = [this] {
        ProgramState state;
        state.DataFolder = folder_.Path();
        return state;
    }();
};

TEST_F(WordExportTest, ExportsTheSavedDatabaseWithNewGuidsEachTime) {
    Save({ReferenceRow({{kRefId, "1"}, {kRefType, "Buch"}, {kRefTitle, "Gespeichert"}}),
          ReferenceRow(
              {{kRefId, "2"}, {kRefType, "Artikel"}, {kRefTitle, "a </Titel> b\n<Quelle>"}}),
          ReferenceRow({{kRefId, "3"}, {kRefType, "Buch"}, {kRefTitle, "Drei"}})});
    // Not saved, so not exported.
    state_.ReferenceTable.Cell(1, kRefTitle) = "Ungespeichert";

    const std::string first = Export();
    EXPECT_NE(first.find("<b:Title>Gespeichert</b:Title>"), std::string::npos);
    EXPECT_EQ(first.find("Ungespeichert"), std::string::npos);
    // The saved title's line break comes out as a blank among escaped tags.
    EXPECT_NE(first.find("<b:Title>a &lt;/Titel&gt; b &lt;Quelle&gt;</b:Title>"),
              std::string::npos);
    EXPECT_EQ(first.find(kEscapeMarker), std::string::npos);

    // GUIDs are braced upper-case hex; two exports of three sources give six distinct ones, so
    // none is reused between runs.
    const QRegularExpression guid(
        "<b:Guid>(\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\})</b:Guid>");
    std::set<QString> guids;
    for (const std::string& text : {first, Export()}) {
        auto matches = guid.globalMatch(QString::fromStdString(text));
        int count = 0;
        while (matches.hasNext()) {
            guids.insert(matches.next().captured(1));
            ++count;
        }
        EXPECT_EQ(count, 3);
    }
    EXPECT_EQ(guids.size(), 6U);
}

TEST_F(WordExportTest, MakesWordsFolderWhenMissing) {
    Save({ReferenceRow({{kRefId, "1"}, {kRefType, "Buch"}, {kRefTitle, "Angekommen"}})});
    // The folder mirrors a roaming profile path but lies inside the test folder.
    const std::string folder = folder_.File("Roaming/Microsoft/Bibliography/");
    // ExportWordBibliographyInto makes the missing nested folders itself and returns the path of
    // the file inside them.
    const std::string path = ExportWordBibliographyInto(state_, folder);
    EXPECT_EQ(path, folder + kWordExportFile);
    EXPECT_NE(ReadWholeFile(path).find("<b:Title>Angekommen</b:Title>"), std::string::npos);
}

TEST_F(WordExportTest, WithoutASavedDatabaseWritesNothing) {
    // Without a saved database file the export throws FileError and leaves no file behind.
    EXPECT_THROW(ExportWordBibliography(state_), FileError);
    EXPECT_FALSE(FileExists(folder_.File(kWordExportFile)));
}

TEST_F(WordExportTest, BytesThatAreNotUtf8AndNonCharactersStillGiveXml) {
    Save({ReferenceRow({{kRefId, "1"},
                        {kRefType, "Buch"},
                        {kRefAuthors, "M\xFCller, J\xF6rg"},
                        {kRefTitle,
                         "Gr\xF6\xDF"
                         "e \uFFFF und \xED\xA0\x80"}})});
    const std::string path = ExportWordBibliography(state_);
    // xmllint --noout prints nothing and exits with 0 for well-formed XML.
    const test::ProgramRun lint =
        test::RunProgram("xmllint", {"--noout", QString::fromStdString(path)});
    EXPECT_EQ(lint.exitCode, 0) << lint.err;
    EXPECT_EQ(lint.err, "");
    // The removed U+FFFF leaves its two blanks side by side, and each byte that is not UTF-8 reads
    // as one U+FFFD.
    EXPECT_EQ(XPathValue(path, "string(//b:Source[1]/b:Title)"),
              "Gr\uFFFD\uFFFDe  und \uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(XPathValue(path, "string(//b:Source[1]//b:Last)"), "M\uFFFDller");
}

TEST_F(WordExportTest, OtherProgramsReadTheFileBack) {
    std::string sixty;
    std::vector<std::string> sixtyRead;
    for (int i = 1; i <= 60; ++i) {
        // The 60 coauthors are joined by "; ", and each should come back as "Last, First".
        sixty += (i > 1 ? "; " : "") + std::string("Mitautor") + std::to_string(i) + ", Jo";
        sixtyRead.push_back("Mitautor" + std::to_string(i) + ", Jo");
    }
    // Values carry ampersands, angle brackets, quotes, braces, percent signs and non-Latin
    // scripts, which must survive both escaping and reading.
    const std::vector<std::pair<RecordRow, test::ExpectedReference>> table = {
        {ReferenceRow({{kRefId, "1"},
                       {kRefType, "Artikel"},
                       {kRefAuthors, "Müller & Söhne, Jörg"},
                       {kRefYear, "1999"},
                       {kRefTitle, "Kosten & Nutzen <i>"},
                       {kRefJournal, "Blätter & Hefte"}}),
         {{"Müller & Söhne, Jörg"}, "Kosten & Nutzen <i>", "1999"}},
        {ReferenceRow({{kRefId, "2"},
                       {kRefType, "Buch"},
                       {kRefAuthors, "Dupré, Élise; Wałęsa, Łucja"},
                       {kRefYear, "2005"},
                       {kRefTitle, "{Mengen} und 100 % Sicherheit"},
                       {kRefPublisher, "Éditions \"Québec\""}}),
         {{"Dupré, Élise", "Wałęsa, Łucja"}, "{Mengen} und 100 % Sicherheit", "2005"}},
        {ReferenceRow({{kRefId, "3"},
                       {kRefType, "Kapitel"},
                       {kRefAuthors, "山田, 太郎"},
                       {kRefYear, "2020"},
                       {kRefTitle, "東京の歴史"}}),
         {{"山田, 太郎"}, "東京の歴史", "2020"}},
        {ReferenceRow({{kRefId, "4"},
                       {kRefType, "Buch"},
                       {kRefAuthors, sixty},
                       {kRefYear, "2021"},
                       {kRefTitle, "Sechzig"}}),
         {sixtyRead, "Sechzig", "2021"}},
    };
    std::vector<RecordRow> references;
    for (const auto& [reference, expected] : table) {
        references.push_back(reference);
    }
    Save(references);
    const std::string path = ExportWordBibliography(state_);

    const test::ProgramRun lint =
        test::RunProgram("xmllint", {"--noout", QString::fromStdString(path)});
    EXPECT_EQ(lint.exitCode, 0) << lint.err;
    EXPECT_EQ(lint.err, "");

    // bibutils' reader of Word sources takes the titles (and no years, nor authors from the
    // nested author element Word writes), so the persons and years are read by XPath.
    const std::vector<test::ModsRecord> read = test::ReadWithBibutils("wordbib2xml", path);
    ASSERT_EQ(read.size(), table.size());
    // Records are matched to table rows by position.
    for (size_t i = 0; i < table.size(); ++i) {
        const test::ExpectedReference& expected = table[i].second;
        EXPECT_EQ(read[i].title, expected.title) << i;
        const std::string source = "//b:Source[" + std::to_string(i + 1) + "]";
        EXPECT_EQ(XPathValue(path, "string(" + source + "/b:Title)"), expected.title) << i;
        EXPECT_EQ(XPathValue(path, "string(" + source + "/b:Year)"), expected.year) << i;
        std::vector<std::string> authors;
        // Persons are counted, then read one by one; "//b:Person[n]" picks the n-th person among
        // its siblings, which works because all persons of a source share one name list, and
        // string() takes the first match.
        const int persons = std::stoi(XPathValue(path, "count(" + source + "//b:Person)"));
        for (int person = 1; person <= persons; ++person) {
            const std::string at = source + "//b:Person[" + std::to_string(person) + "]";
            authors.push_back(XPathValue(path, "string(" + at + "/b:Last)") + ", " +
                              XPathValue(path, "string(" + at + "/b:First)"));
        }
        EXPECT_EQ(authors, expected.authors) << i;
    }
}

}  // namespace
}  // namespace tq
