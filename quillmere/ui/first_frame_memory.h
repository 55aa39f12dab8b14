#pragma once

#include <atomic>

namespace quillmere {

// Faults in, page by page, the heap memory the window's first frame will take (its widgets,
// fonts, glyphs and back buffer), until `stop` is set. Called by the main thread while it
// would otherwise wait idle; a new page costs as much as drawing a good part of it.
void readyFirstFrameMemory(const std::atomic<bool>& stop);

}  // namespace quillmere
