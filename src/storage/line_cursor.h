#pragma once

#include <string_view>

namespace tq {

// Walks the lines of a text held in memory without copying them. A line ends at LF, and one CR
// before the LF belongs to the line break, so CR LF and LF files read alike. A last line without
// a line break still counts; the empty rest after a final line break does not.
class LineCursor {
  public:
    explicit LineCursor(std::string_view bytes) : bytes_(bytes) {}

    // The next line without its line break; false once every line was read.
    bool Next(std::string_view& line) {
        if (position_ >= bytes_.size()) {
            return false;
        }
        size_t end = bytes_.find('\n', position_);
        const bool lastLine = end == std::string_view::npos;
        if (lastLine) {
            end = bytes_.size();
        }
        size_t lineEnd = end;
        if (!lastLine && lineEnd > position_ && bytes_[lineEnd - 1] == '\r') {
            --lineEnd;
        }
        line = bytes_.substr(position_, lineEnd - position_);
        position_ = end + 1;
        return true;
    }

    // Moves past `count` bytes of the rest, which end with a line break.
    void Skip(size_t count) { position_ += count; }

    // The bytes after the line read last.
    std::string_view Rest() const {
        return position_ >= bytes_.size() ? std::string_view() : bytes_.substr(position_);
    }

  private:
    std::string_view bytes_;
    size_t position_ = 0;
};

}  // namespace tq
