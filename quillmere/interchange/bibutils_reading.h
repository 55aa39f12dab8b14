#pragma once

#include "interchange.h"

// Reading through libbibutils: the bytes made UTF-8, an XML file checked, then every entry read
// in a call of its own and mapped to a CSL-JSON item.
namespace quillmere::interchange {

ReadItems readThroughBibutils(QByteArrayView bytes, const InterchangeFormat& format);

}  // namespace quillmere::interchange
