/*
 * Decides whether this build may skip freeing memory, and ends the process at once.
 */
#include "base/process_end.h"

#include <cstdio>

#include <unistd.h>

namespace tq {

bool MayEndWithoutFreeing() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

void EndWithoutFreeing(int code) {
    // _exit skips stdio buffers, hence the flush.
    std::fflush(nullptr);
    ::_exit(code);
}

}  // namespace tq
