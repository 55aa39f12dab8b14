#pragma once

#include <thread>

namespace quillmere {

// Lets a thread just started run on any CPU but the one its creator runs on. Linux queues a
// new thread on its creator's CPU and moves it only at a later balancing, so a helper started
// to work beside a busy thread can wait milliseconds before it runs at all. The thread keeps
// that restriction, so this suits a helper that ends soon. Where the process may use only that
// CPU, the thread is left where it is.
void placeAwayFromCallersCpu(std::jthread& thread);

}  // namespace quillmere
