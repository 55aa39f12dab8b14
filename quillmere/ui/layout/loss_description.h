#pragma once

#include "quillmere/structure/structure_losses.h"

#include <QStringList>

namespace quillmere {

// One line a source that a structure file would keep only in part, named as the window shows
// it: "source 3 of 22 (Book, 'Thinking, Fast and Slow'): 7 more authors, DOI; 'Erdős' →
// 'Erd?s'".
QStringList describeLosses(const StructureLosses& losses);

// What a structure file would keep only in part of one source, without naming the source:
// "7 more authors, DOI; 'Erdős' → 'Erd?s'".
QString describeSourceLosses(const SourceLosses& source);

}  // namespace quillmere
