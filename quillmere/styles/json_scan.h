#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

// A list of CSL-JSON items split into its items without building a JSON tree: one pass over
// the document checks that all of it is JSON Qt's reader takes, and notes where each item lies
// and what its id is. A render then parses only the items it needs.
namespace quillmere::styles {

struct ScannedItem {
    qsizetype offset = 0, size = 0;  // the item's bytes in the document
    bool isObject = false;
    qsizetype idOffset = -1, idSize = 0;  // its "id" value's bytes, the last one given
};

struct ItemScan {
    std::vector<ScannedItem> items;
    QString error;  // why the document is no JSON, with the offset where it stops being JSON
    bool isList = false;  // an array, or an object whose "items" is one
};

// Deeper nesting than this is refused, as Qt's reader refuses it.
inline constexpr int kMaxJsonDepth = 1024;

ItemScan scanItemList(QByteArrayView json);

}  // namespace quillmere::styles
