/*
 * On Linux, lets a thread run on the CPUs allowed to its caller except the one the caller is on;
 * elsewhere it does nothing.
 */
#include "thread_placement.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace quillmere {

#if defined(__linux__)
void placeAwayFromCallersCpu(std::jthread& thread)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int callersCpu = sched_getcpu();
    if (callersCpu < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    CPU_CLR(callersCpu, &allowed);
    // With a single allowed CPU nothing would remain, so the thread's affinity stays unchanged.
    if (CPU_COUNT(&allowed) > 0)
        pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}
#else
void placeAwayFromCallersCpu(std::jthread&) {}
#endif

}  // namespace quillmere
