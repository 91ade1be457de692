#include "storage/stored_record_count.h"

#include <QFile>
#include <algorithm>

#include "base/program_error.h"
#include "storage/line_cursor.h"
#include "storage/safe_str_to_int.h"
#include "storage/text_file.h"

namespace tq {

namespace {

// No record of either file takes fewer bytes than this, so a file cannot hold more records
// than its size divided by it.
constexpr long long kFewestBytesPerRecord = 16;
constexpr int kRoomForNewRecords = 1000;

int MostRecordsIn(long long fileSize) {
    return static_cast<int>(std::min<long long>(fileSize / kFewestBytesPerRecord, 1 << 28));
}

int AnnouncedCount(std::string_view countLine, long long fileSize) {
    int announced = MostRecordsIn(fileSize);
    try {
        announced = SafeStrToInt(countLine);
    } catch (const ConversionError&) {
        // beyond 32 bits: certainly more than the file holds
    }
    return std::clamp(announced, 0, MostRecordsIn(fileSize));
}

// Takes the lines of a file one by one until the count is known.
class RecordCounter {
  public:
    RecordCounter(std::string_view keyLine, long long fileSize)
        : keyLine_(keyLine), fileSize_(fileSize) {}

    // False once the count is settled and further lines do not matter.
    bool Take(std::string_view line) {
        if (line.starts_with("<datensatzzahl>")) {
            count_ = AnnouncedCount(line, fileSize_);
            return false;
        }
        if (line.starts_with(keyLine_)) {
            ++count_;
        }
        return true;
    }

    int Count() const { return count_; }

  private:
    std::string_view keyLine_;
    long long fileSize_;
    int count_ = 0;
};

std::string_view WithoutLineBreak(const QByteArray& raw) {
    std::string_view line(raw.constData(), static_cast<size_t>(raw.size()));
    if (line.ends_with('\n')) {
        line.remove_suffix(1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
    }
    return line;
}

}  // namespace

int CountStoredRecordsInBytes(std::string_view bytes, std::string_view keyLine) {
    RecordCounter counter(keyLine, static_cast<long long>(bytes.size()));
    LineCursor lines(bytes);
    std::string_view line;
    while (lines.Next(line) && counter.Take(line)) {
    }
    return counter.Count();
}

int CountStoredRecords(const std::string& path, std::string_view keyLine) {
    if (!FileExists(path)) {
        return 0;
    }
    // Line by line: the count is on the third line, and the rest of a large file is not read.
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        ThrowReadError(path);
    }
    RecordCounter counter(keyLine, file.size());
    while (!file.atEnd()) {
        const QByteArray raw = file.readLine();
        if (file.error() != QFileDevice::NoError) {
            ThrowReadError(path);
        }
        if (!counter.Take(WithoutLineBreak(raw))) {
            break;
        }
    }
    return counter.Count();
}

int TableCapacityForCounts(int referenceCount, int noteCount) {
    return std::max(referenceCount, noteCount) + kRoomForNewRecords;
}

void PrecountStoredRecords(ProgramState& state) {
    state.ReferenceCount = CountStoredRecords(state.ReferenceFilePath(), "<Id>");
    state.NoteCount = CountStoredRecords(state.NotesFilePath(), "<nummer>");
}

}  // namespace tq
