#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "storage/file_chunks.h"

namespace tq {

// Large files go into memory of their own, mapped for them alone and given back whole at once.
// `size` is 0 for memory from new[].
struct ReleaseFileMemory {
    size_t size;
    void operator()(char* data) const;
};

// The bytes of a whole file, read on all cores into memory that is not cleared first: the fastest
// way found to hold a whole database file, against which the benchmarks measure the loading. The
// loading itself never holds a file whole (file_in_pieces.h).
class FileBytes {
  public:
    FileBytes() = default;
    explicit FileBytes(size_t size) : data_(AllocateFileMemory(size)), size_(size) {}
    // Bytes read another way, taken over without a copy.
    explicit FileBytes(std::string&& bytes) : taken_(std::move(bytes)) {}

    std::string_view View() const { return data_ ? std::string_view(data_.get(), size_) : taken_; }
    char* Data() { return data_ ? data_.get() : taken_.data(); }
    size_t Size() const { return data_ ? size_ : taken_.size(); }

  private:
    using FileMemory = std::unique_ptr<char[], ReleaseFileMemory>;
    static FileMemory AllocateFileMemory(size_t size);

    FileMemory data_;
    size_t size_ = 0;
    std::string taken_;
};

// Throws FileError, with the German message of ReadWholeFile, when the file cannot be read.
FileBytes ReadFileOnAllCores(const std::string& path, const ChunkPlan& plan = {});

}  // namespace tq
