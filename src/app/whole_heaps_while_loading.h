#pragma once

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tq {

// While it lives, the allocator makes the whole of each new heap usable at once, instead of
// asking the kernel for every further page as a heap fills. Reading the files on all cores fills
// a new heap per thread with hundreds of megabytes of cells, and those requests held up every
// thread's page faults behind each other for a good part of the loading.
class WholeHeapsWhileLoading {
  public:
#ifdef __GLIBC__
    WholeHeapsWhileLoading() {
        mallopt(M_TOP_PAD, kWholeHeap);
    }
    ~WholeHeapsWhileLoading() {
        mallopt(M_TOP_PAD, kUsualPad);
        // Setting an option stops the allocator from raising its threshold for mapping large
        // blocks of their own; left at its start, every text of a large note that is copied
        // while the user types would come from fresh memory. This is the highest threshold it
        // would have risen to by itself.
        mallopt(M_MMAP_THRESHOLD, kLargestMappingThreshold);
    }

  private:
    // The largest heap of a thread; and the allocator's own padding, which applies again after.
    static constexpr int kWholeHeap = 64 << 20;
    static constexpr int kUsualPad = 128 << 10;
    static constexpr int kLargestMappingThreshold = 32 << 20;
#endif
};

}  // namespace tq
