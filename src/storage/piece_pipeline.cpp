#include "storage/piece_pipeline.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace tq {

namespace {

// Piece `index` lives in buffer index % window; a builder takes the next index only once the
// piece that used its buffer before is written.
class Pipeline {
  public:
    Pipeline(int count, int window, const PieceBuilder& build)
        : count_(count), window_(window), build_(build), buffers_(static_cast<size_t>(window)) {}

    // Stops the builders and waits for them, also when the writer leaves by an exception.
    ~Pipeline() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopped_ = true;
        }
        room_.notify_all();
        builders_.clear();
    }
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    // False when not one thread could be started.
    bool StartBuilders(int threads) {
        for (int i = 0; i < threads; ++i) {
            try {
                builders_.emplace_back([this] { Build(); });
            } catch (const std::system_error&) {
                break;  // the ones started do the work
            }
        }
        return !builders_.empty();
    }

    void WriteInOrder(const PieceWriter& write) {
        for (int index = 0; index < count_; ++index) {
            Buffer& buffer = BufferOf(index);
            {
                std::unique_lock<std::mutex> lock(mutex_);
                built_.wait(lock, [&buffer] { return buffer.built; });
            }
            if (buffer.error) {
                std::rethrow_exception(buffer.error);
            }
            write(buffer.piece);
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                buffer.built = false;
                ++written_;
            }
            room_.notify_one();
        }
    }

  private:
    struct Buffer {
        std::string piece;
        bool built = false;
        std::exception_ptr error;
    };

    Buffer& BufferOf(int index) { return buffers_[static_cast<size_t>(index % window_)]; }

    void Build() {
        for (;;) {
            int index = 0;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                room_.wait(lock, [this] {
                    return stopped_ || next_ >= count_ || next_ < written_ + window_;
                });
                if (stopped_ || next_ >= count_) {
                    return;
                }
                index = next_++;
            }
            Buffer& buffer = BufferOf(index);
            std::exception_ptr error;
            try {
                build_(buffer.piece, index);
            } catch (...) {
                error = std::current_exception();
            }
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                buffer.error = error;
                buffer.built = true;
            }
            built_.notify_one();
        }
    }

    const int count_;
    const int window_;
    const PieceBuilder& build_;
    std::vector<Buffer> buffers_;
    std::mutex mutex_;
    std::condition_variable built_;  // the writer waits for its next piece
    std::condition_variable room_;   // the builders wait for a buffer to be written
    int next_ = 0;                   // the next piece to build
    int written_ = 0;                // the pieces written
    bool stopped_ = false;
    std::vector<std::jthread> builders_;  // last: they stop before the rest goes
};

}  // namespace

void BuildAndWriteInOrder(int count, int threads, int window, const PieceBuilder& build,
                          const PieceWriter& write) {
    if (count <= 0) {
        return;
    }
    if (count > 1) {
        Pipeline pipeline(count, std::max(window, 1), build);
        if (pipeline.StartBuilders(std::max(threads, 1))) {
            pipeline.WriteInOrder(write);
            return;
        }
    }
    // One piece, or no thread to be had: each piece is built here and written at once.
    std::string piece;
    for (int index = 0; index < count; ++index) {
        build(piece, index);
        write(piece);
    }
}

}  // namespace tq
