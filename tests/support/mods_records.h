/*
 * Reads the MODS XML that bibutils converters print into plain records, so tests can compare what
 * another program understood of an exported file. ParseModsRecords walks the stream once, opening
 * a record at each <mods> and counting element depth below it. Anything inside a <relatedItem> is
 * skipped, which keeps the host's names and title out. ReadWithBibutils runs the converter through
 * RunProgram and parses its standard output.
 */
#pragma once

#include <QString>
#include <QXmlStreamReader>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace tq::test {

// One record of a MODS collection, as bibutils writes them: its authors as "Family, Given
// Given", its own title (not the journal's) and its year.
struct ModsRecord {
    std::vector<std::string> authors;
    std::string title;
    std::string year;
};

inline std::vector<ModsRecord> ParseModsRecords(const std::string& xml) {
    std::vector<ModsRecord> records;
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    // readElementText consumes the matching end element, so each branch that calls it takes back
    // the depth it added.
    int depth = 0;      // below the <mods> of the current record
    int hostDepth = 0;  // inside a <relatedItem>: the journal or book around the record
    std::string family;
    std::string given;
    bool inName = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QString name = reader.name().toString();
            if (name == "mods") {
                records.emplace_back();
                depth = 0;
                continue;
            }
            ++depth;
            if (records.empty()) {
                continue;
            }
            ModsRecord& record = records.back();
            // Only the outermost relatedItem sets hostDepth; nested ones fall into the skip below.
            if (name == "relatedItem" && hostDepth == 0) {
                hostDepth = depth;
            } else if (hostDepth != 0) {
                continue;
            } else if (name == "name") {
                inName = true;
                family.clear();
                given.clear();
            } else if (name == "namePart" && inName) {
                const bool isGiven = reader.attributes().value("type") == QStringLiteral("given");
                const std::string part = reader.readElementText().toStdString();
                --depth;
                std::string& target = isGiven ? given : family;
                // Several parts of one kind join with a blank, so given parts Hans and Peter give
                // "Hans Peter".
                target += (target.empty() ? "" : " ") + part;
            } else if (name == "title" && record.title.empty() && depth <= 2) {
                record.title = reader.readElementText().toStdString();
                --depth;
            } else if (name == "dateIssued" && record.year.empty()) {
                // Keeps the first four characters, so "2021-03-01" gives "2021".
                record.year = reader.readElementText().left(4).toStdString();
                --depth;
            }
        } else if (reader.isEndElement()) {
            const QString name = reader.name().toString();
            // The <mods> end is skipped before the decrement, because its start reset depth to 0
            // without raising it.
            if (name == "mods") {
                continue;
            }
            // A nested relatedItem ends at a deeper depth and leaves hostDepth set.
            if (name == "relatedItem" && depth == hostDepth) {
                hostDepth = 0;
            } else if (name == "name" && inName && hostDepth == 0 && !records.empty()) {
                inName = false;
                // A name without given parts becomes the family part alone.
                records.back().authors.push_back(given.empty() ? family : family + ", " + given);
            }
            --depth;
        }
    }
    // A parse error fails the test, but the records read so far are still returned.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return records;
}

// Runs a bibutils converter ("ris2xml", "end2xml", "wordbib2xml") on our file and reads its MODS.
inline std::vector<ModsRecord> ReadWithBibutils(const QString& converter, const std::string& path,
                                                std::string* messages = nullptr) {
    const ProgramRun run = RunProgram(converter, {QString::fromStdString(path)});
    // A failing converter is reported with its error output, and whatever it printed is still
    // parsed.
    EXPECT_EQ(run.exitCode, 0) << converter.toStdString() << ": " << run.err;
    if (messages != nullptr) {
        *messages = run.err;
    }
    return ParseModsRecords(run.out);
}

}  // namespace tq::test
