#include "first_frame_memory.h"

#include <cstddef>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace quillmere {

#if defined(__GLIBC__)
namespace {

// What the first frame allocates once its fonts are known, about 0.7 MB, and its 1.1 MB back
// buffer, with room to spare.
constexpr std::size_t kFirstFrameBytes = 2 << 20;

}  // namespace

void readyFirstFrameMemory(const std::atomic<bool>& stop)
{
    // Blocks of up to twice this size come from the heap, and the heap keeps twice as much
    // again of what is freed at its top: the pages touched here are the ones the window's
    // allocations, the back buffer's among them, are given next.
    mallopt(M_MMAP_THRESHOLD, int(2 * kFirstFrameBytes));
    mallopt(M_TRIM_THRESHOLD, int(4 * kFirstFrameBytes));
    auto* block = static_cast<volatile char*>(std::malloc(kFirstFrameBytes));
    if (!block)
        return;
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    for (std::size_t offset = 0; offset < kFirstFrameBytes && !stop.load(std::memory_order_relaxed);
         offset += page)
        block[offset] = 0;
    std::free(const_cast<char*>(block));
}
#else
void readyFirstFrameMemory(const std::atomic<bool>&) {}
#endif

}  // namespace quillmere
