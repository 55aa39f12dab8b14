// A helper thread put beside its creator: off the creator's CPU where the process has others,
// and still running where it has only that one.
#include "quillmere/ui/thread_placement.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>

#include <pthread.h>
#include <sched.h>

namespace {

using quillmere::placeAwayFromCallersCpu;

cpu_set_t affinityOf(std::jthread& thread)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    EXPECT_EQ(pthread_getaffinity_np(thread.native_handle(), sizeof set, &set), 0);
    return set;
}

// Where a sandbox forbids changing a thread's CPUs, placing one is left undone.
bool mayRestrictCpus(const cpu_set_t& allowed)
{
    return sched_setaffinity(0, sizeof allowed, &allowed) == 0;
}

TEST(ThreadPlacementTest, HelperMayRunOnEveryCpuButItsCreators)
{
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    if (CPU_COUNT(&allowed) < 2)
        GTEST_SKIP() << "the process may use one CPU only";
    if (!mayRestrictCpus(allowed))
        GTEST_SKIP() << "this system does not let a thread's CPUs be chosen";
    // The creator can move between CPUs while it places the helper: tries until it stayed.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::latch release(1);
        std::jthread helper([&release] { release.wait(); });
        const int before = sched_getcpu();
        placeAwayFromCallersCpu(helper);
        const int after = sched_getcpu();
        const cpu_set_t placed = affinityOf(helper);
        release.count_down();
        if (before != after)
            continue;
        cpu_set_t expected = allowed;
        CPU_CLR(before, &expected);
        EXPECT_TRUE(CPU_EQUAL(&placed, &expected));
        return;
    }
    FAIL() << "the creator never stayed on one CPU";
}

TEST(ThreadPlacementTest, HelperStaysWhereTheProcessHasOneCpu)
{
    std::jthread creator([] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        if (!mayRestrictCpus(one))
            GTEST_SKIP() << "this system does not let a thread's CPUs be chosen";
        std::atomic<bool> ran = false;
        std::jthread helper([&ran] { ran = true; });
        placeAwayFromCallersCpu(helper);
        const cpu_set_t placed = affinityOf(helper);
        EXPECT_TRUE(CPU_EQUAL(&placed, &one));
        helper.join();
        EXPECT_TRUE(ran);
    });
}

}  // namespace
