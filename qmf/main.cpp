#include "qmf/command_line.h"
#include "qmf/process_end.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// A command fills a few megabytes of heap with small blocks, and a heap that grows 128 KiB at
// a time costs a system call for each step and a page fault for every 4 KiB touched. The heap
// is grown once, up front, and marked for huge pages, which the system fills in 2 MiB at a
// time where it has them; where it has none, nothing changes but the fewer system calls.
void growHeapOnce()
{
    constexpr std::size_t kHeapStep = std::size_t(16) << 20;
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    constexpr std::size_t kProbe = 120 << 10;  // below the size malloc maps on its own
    constexpr int kMaxProbes = 4;
    if (mallopt(M_TOP_PAD, int(kHeapStep)) == 0)
        return;
    // The heap goes on just below a huge page's boundary, what lies below that left unused, so
    // that the probes below touch only small pages: a huge page is never given to a range
    // already touched.
    constexpr std::uintptr_t kLead = kProbe + (8 << 10);
    const auto top = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t boundary = (top + kLead + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t start = boundary - kLead;
    if (start != top && sbrk(std::intptr_t(start - top)) == reinterpret_cast<void*>(-1))
        return;
    // Blocks larger than the room left at the top of the heap make malloc grow it now.
    void* probes[kMaxProbes] = {};
    for (int i = 0; i < kMaxProbes && reinterpret_cast<std::uintptr_t>(sbrk(0)) == start; ++i)
        probes[i] = std::malloc(kProbe);
    for (void* probe : probes)
        std::free(probe);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t to = end & ~(kHugePage - 1);
    if (to > boundary)
        madvise(reinterpret_cast<void*>(boundary), to - boundary, MADV_HUGEPAGE);
}

}  // namespace

int main(int argc, char** argv)
{
    growHeapOnce();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qmf"));
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    qmf::processEndsAfterCommand = true;
    const int status = qmf::runQmf(QCoreApplication::arguments(), out, err);
    // Nothing left to tear down that the system would not take back itself.
    out.flush();
    err.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}
