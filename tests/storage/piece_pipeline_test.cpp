/*
 * Tests BuildAndWriteInOrder, which is given a piece count, a thread count, a window and two
 * callbacks: a builder that fills a string buffer for a piece index and a writer that receives
 * finished pieces. The first test checks that the writer gets the pieces in index order, that no
 * piece is begun while its buffer may still hold a piece not yet written, and that buffers are
 * used again. The second throws from one build or one write and checks that the error reaches the
 * caller, that only the pieces before the failed one were written, and that no builder runs after
 * the call has returned.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "storage/piece_pipeline.h"

namespace tq {
namespace {

std::string PieceText(int index) {
    // The index is spelled into the piece, so any swap shows in the joined text: pieces 0, 1, 2
    // give "p0|p1|p2|".
    return "p" + std::to_string(index) + "|";
}

// Some pieces take longer than others, so that the builders finish them out of order.
void TakeLonger(int index) {
    // Index 0 yields no times, 1 yields 200 and 2 yields 400, so piece 3 can be done before piece
    // 2.
    for (int turn = 0; turn < (index % 3) * 200; ++turn) {
        std::this_thread::yield();
    }
}

TEST(PiecePipeline, PiecesReachTheWriterInOrderAndNoneIsBuiltIntoABufferNotYetWritten) {
    struct Case {
        int count;
        int threads;
        int window;
    };
    // Edge cases: a single piece, a single thread with window one, more threads and window than
    // pieces, and zero pieces, which must give an empty file.
    const Case cases[] = {{1, 4, 4}, {50, 1, 1}, {50, 4, 1}, {300, 8, 3}, {7, 16, 64}, {0, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.count << " pieces, " << c.threads << " threads, window " << c.window);
        std::atomic<int> written = 0;
        std::atomic<int> aheadOfTheWindow = 0;
        std::atomic<int> reused = 0;
        std::string file;
        BuildAndWriteInOrder(
            c.count, c.threads, c.window,
            [&](std::string& piece, int index) {
                // A piece at or past written + window would use a buffer still held by an
                // unwritten piece: with window 3 and five pieces written, index 8 or more is too
                // early.
                if (index >= written + c.window) {
                    ++aheadOfTheWindow;
                }
                // A buffer that already holds text on entry kept a piece that was written before,
                // so it is being used again.
                if (piece.capacity() > 0 && !piece.empty()) {
                    ++reused;
                }
                TakeLonger(index);
                piece = PieceText(index);
            },
            [&](std::string_view piece) {
                file += piece;
                ++written;
            });

        std::string expected;
        for (int index = 0; index < c.count; ++index) {
            expected += PieceText(index);
        }
        EXPECT_EQ(file, expected);
        EXPECT_EQ(aheadOfTheWindow, 0);
        // With no more pieces than buffers each piece can have a fresh buffer, so reuse is only
        // expected when count exceeds window.
        if (c.count > c.window) {
            EXPECT_GT(reused, 0) << "the buffers of written pieces are used again";
        }
    }
}

// Whichever piece fails, and while builders wait for room or are still building: the error
// reaches the caller, nothing after the failed piece is written, and every thread has stopped.
TEST(PiecePipeline, AFailedBuildOrWriteStopsEveryBuilderAndWritesNothingAfterIt) {
    struct Case {
        const char* name;
        int failingBuild;
        int failingWrite;
        int window;
    };
    // A value of -1 means that no build, or no write, fails; piece 99 is the last of the 100.
    const Case cases[] = {
        {"the first build fails", 0, -1, 2},
        {"a later build fails while others wait for room", 37, -1, 2},
        {"a later build fails with room to spare", 37, -1, 64},
        {"a write fails while builders wait for room", -1, 20, 2},
        {"the last write fails", -1, 99, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<bool> returned = false;
        std::atomic<int> buildsAfterReturn = 0;
        std::vector<int> writtenPieces;
        std::string thrown;
        try {
            BuildAndWriteInOrder(
                100, 4, c.window,
                [&](std::string& piece, int index) {
                    // Checked both before and after the build, so a builder that starts or
                    // finishes after the call has returned is counted either way.
                    if (returned) {
                        ++buildsAfterReturn;
                    }
                    TakeLonger(index);
                    if (index == c.failingBuild) {
                        throw std::runtime_error("kein Speicher");
                    }
                    piece = std::to_string(index);
                    if (returned) {
                        ++buildsAfterReturn;
                    }
                },
                [&](std::string_view piece) {
                    // The builder writes the bare index, so the writer can read it back to know
                    // which piece arrived.
                    const int index = std::stoi(std::string(piece));
                    if (index == c.failingWrite) {
                        throw std::runtime_error("Datenträger voll");
                    }
                    writtenPieces.push_back(index);
                });
        } catch (const std::runtime_error& error) {
            thrown = error.what();
        }
        // Set only after the call has returned; the yield lets a builder that is still running
        // reach one of its checks.
        returned = true;
        std::this_thread::yield();

        EXPECT_EQ(thrown, c.failingBuild >= 0 ? "kein Speicher" : "Datenträger voll");
        // Only the pieces before the failed one may be written: a failing write of piece 20 leaves
        // 0 to 19, a failing first build leaves none.
        const int failed = c.failingBuild >= 0 ? c.failingBuild : c.failingWrite;
        std::vector<int> expected;
        for (int index = 0; index < failed; ++index) {
            expected.push_back(index);
        }
        EXPECT_EQ(writtenPieces, expected);
        EXPECT_EQ(buildsAfterReturn, 0);
    }
}

}  // namespace
}  // namespace tq
