#pragma once

#include "quillmere/structure/structure_problem.h"

#include <QString>

namespace quillmere {

// The texts a load shows when it refuses a file. The document is unchanged either way, and
// each message says so.

// The file could not be read at all (no permission, a folder, gone); `reason` is the system's.
QString loadUnreadableMessage(const QString& path, const QString& reason);
// The file was read but is not one Quillmere can load; the first few problems are named.
QString loadRefusedMessage(const QString& path, const StructureProblems& problems);

}  // namespace quillmere
