#pragma once

#include "interchange.h"

#include <QString>

// Reading a bibliography in a process of its own. libbibutils can crash, call exit() or run out of
// memory on a hostile file; in a child process that costs the reading only, never the program
// that asked for it and the unsaved work it holds. The child is qmf, whose `convert --to
// csl-json` writes the items to standard output and every problem to standard error.
namespace quillmere::interchange {

struct ReadingLimits {
    // The child's address space. A build with AddressSanitizer, which reserves terabytes of it
    // for its own bookkeeping, leaves it unbounded.
    qint64 memoryBytes = 0;
    int seconds = 0;  // the time it may take, on the clock and on the processor
};

// What reading a file of `fileSize` bytes may take: what qmf needs to start, and a multiple of the
// file, past which no reading of a genuine file goes.
ReadingLimits readingLimits(qint64 fileSize);

// The items of the file at `path` in `format`, as `program` (qmf) reads them under `limits`. A
// child that crashes, is stopped at a limit, or ends without its result gives a problem that says
// so, and nothing readable.
ReadItems readItemsApart(const QString& program, const QString& path,
                         const InterchangeFormat& format, const ReadingLimits& limits);

}  // namespace quillmere::interchange
