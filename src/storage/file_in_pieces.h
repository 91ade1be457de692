#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/file_chunks.h"
#include "storage/text_file.h"

namespace tq {

// A database file is turned into records on all cores without ever holding it whole: the file is
// cut into regions, and a core reads a region piece by piece through memory of a piece's size,
// which stays mapped and in the cache from one piece to the next, and hands every run of whole
// records to the reader at once.
// Reading the file into fresh memory first cost as much again as the reading itself, in page
// faults, and as much memory as the file.

// A part of the file that begins where a chunk may begin.
struct FileRegion {
    size_t begin = 0;
    size_t end = 0;
};

// The file cut into regions as CutIntoChunks cuts its bytes; nullopt when the file is empty or
// cannot be read in ranges. Throws FileError when it cannot be opened.
std::optional<std::vector<FileRegion>> RegionsOfFile(const std::string& path, const ChunkPlan& plan,
                                                     const ChunkStart& startsChunk);

// Reads the region in pieces that each end where a chunk may begin, or at the region's end, and
// hands each to `piece`; false when the file came short of the region.
bool ReadRegionInPieces(const std::string& path, const FileRegion& region, size_t pieceBytes,
                        const ChunkStart& startsChunk,
                        const std::function<void(std::string_view)>& piece);

// Whether the file still ends at `size`: one that grew while it was read is read again whole.
bool FileEndsAt(const std::string& path, size_t size);

// The results of `process` for consecutive chunks of the file, in file order; joined, they are
// the result of one pass over the whole file. A result must not keep a view of its chunk. A file
// that cannot be read in ranges, or changes size while it is read, is read whole and cut as
// CutIntoChunks cuts it. Throws FileError, with the German message of ReadWholeFile, when the
// file cannot be read.
template <typename Result, typename Process>
std::vector<Result> ProcessFileInChunks(const std::string& path, const ChunkPlan& plan,
                                        const ChunkStart& startsChunk, Process process) {
    if (const std::optional<std::vector<FileRegion>> regions =
            RegionsOfFile(path, plan, startsChunk)) {
        struct RegionResults {
            std::vector<Result> results;
            bool whole = false;
        };
        std::vector<RegionResults> read =
            ProcessChunks<RegionResults>(*regions, [&](const FileRegion& region) {
                RegionResults inRegion;
                inRegion.whole = ReadRegionInPieces(
                    path, region, plan.pieceBytes, startsChunk,
                    [&](std::string_view piece) { inRegion.results.push_back(process(piece)); });
                return inRegion;
            });
        bool whole = FileEndsAt(path, regions->back().end);
        for (const RegionResults& region : read) {
            whole = whole && region.whole;
        }
        if (whole) {
            std::vector<Result> joined;
            for (RegionResults& region : read) {
                for (Result& result : region.results) {
                    joined.push_back(std::move(result));
                }
            }
            return joined;
        }
    }
    const std::string bytes = ReadWholeFile(path);
    return ProcessChunks<Result>(CutIntoChunks(bytes, plan, startsChunk), process);
}

}  // namespace tq
