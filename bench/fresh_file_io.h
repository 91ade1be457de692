#pragma once

#include <string>
#include <vector>

namespace tq::bench {

// The plain file work that the program's start-up and save are measured against, each run in a
// process of its own so that every buffer is fresh memory, as it is for the program.

// Reads the files with read(2) into fresh buffers, first one after the other, then all at once on
// a thread each, into other fresh buffers, then as the program reads them. Returns the fastest of
// the three in seconds.
double ReadFilesIntoFreshMemory(const std::vector<std::string>& paths);

// Fills a fresh buffer with the bytes of `source` (untimed), then writes them to `target` and
// fdatasyncs it. Returns the seconds of the write and the fdatasync; `target` is removed again.
double WriteAndSyncFromFreshMemory(const std::string& source, const std::string& target);

// The same write as an atomic save makes it: first, untimed, `target` becomes a synced copy of
// `source`, its pages dropped from the cache; then the bytes go to a new file beside it, which is fdatasynced and renamed over
// `target`, so that the file system frees the blocks of a file of the same size. Returns the
// seconds from the write to the end of the rename; `target` is removed again.
double ReplaceAndSyncFromFreshMemory(const std::string& source, const std::string& target);

}  // namespace tq::bench
