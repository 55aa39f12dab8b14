#pragma once

#include <QJsonArray>

// CSL-JSON items need ids that no other item of the list has; the keys of a file need not be.
namespace quillmere::interchange {

// Every id that more than one item holds gets a letter after it, in the items' order ("smith2000a",
// "smith2000b"), as libbibutils marks the keys it finds twice; a letter that would make another
// item's id is passed over.
void makeIdsUnique(QJsonArray& items);

}  // namespace quillmere::interchange
