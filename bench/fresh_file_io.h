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

// The save's baselines. Each first makes `target` a synced copy of `source`, its pages dropped
// from the cache (untimed), then writes the same bytes from fresh memory to a new file beside it
// and fdatasyncs that; the replacement also renames the new file over `target`, as an atomic save
// does, so that the file system frees the blocks of a file of the same size. Return the seconds
// of that work; the files are removed again.
double WriteAndSyncFromFreshMemory(const std::string& source, const std::string& target);
double ReplaceAndSyncFromFreshMemory(const std::string& source, const std::string& target);

}  // namespace tq::bench
