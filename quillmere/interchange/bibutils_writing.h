#pragma once

#include "interchange.h"

// Writing through libbibutils. The text formats are written an entry at a time, so that each
// entry gets what the library has no place for (format_conventions.h) and a long list never
// stands in the library's memory all at once; the XML formats, which have a head and a foot, in
// one piece.
namespace quillmere::interchange {

// `items` have content; `problems` are those found before.
WrittenItems writeThroughBibutils(const QJsonArray& items, const InterchangeFormat& format,
                                  QList<InterchangeProblem> problems);

}  // namespace quillmere::interchange
