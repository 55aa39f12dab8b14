#pragma once

#include <atomic>

namespace quillmere {

// Faults in, page by page, the heap memory the window's first frame will take (its widgets,
// fonts, glyphs and back buffer), until `stop` is set. Called by the main thread while it
// would otherwise wait idle: the first touch of each page costs the kernel microseconds,
// which came to some 1.5 ms of the first frame.
void readyFirstFrameMemory(const std::atomic<bool>& stop);

}  // namespace quillmere
