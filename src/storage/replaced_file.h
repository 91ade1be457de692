#pragma once

#include <string>
#include <thread>

namespace tq {

// The large file that an atomic save replaces. Two costs of the replacement are taken off the
// path of the save:
// - the file's pages are dropped from the system's cache when the new file takes its name, all at
//   once; a thread drops them beforehand, while the new file is written;
// - its blocks are freed when its last name goes, which for a large database held up the rename
//   by tens of milliseconds; that thread keeps the file open across the rename, and the blocks
//   are freed on a thread of its own once it lets go, while the program goes on.
// The file itself stays as it is: it is only read, never written.
class ReplacedFile {
  public:
    explicit ReplacedFile(const std::string& path);
    // Lets go of a file still held, as after a failed save.
    ~ReplacedFile();
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    // Waits for the thread: the new file may take the name only after it.
    void Finish();
    // Once the new file has the name: the old one is let go on a thread of its own.
    void LetGoAfterReplacement();

  private:
    int held_ = -1;  // written by the thread, read after Finish
    std::jthread dropper_;
};

// Waits until every replaced file is let go and its blocks are freed.
void WaitForReplacedFilesLetGo();

}  // namespace tq
