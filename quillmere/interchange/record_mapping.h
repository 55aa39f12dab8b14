#pragma once

#include "tagged_record.h"

#include <QJsonObject>

// One work as CSL-JSON and as the library's tagged record, both ways, through one table.
namespace quillmere::interchange {

QJsonObject itemFromRecord(const TaggedRecord& record);
TaggedRecord recordFromItem(const QJsonObject& item);

// Whether an item says anything beyond its id and type.
bool hasContent(const QJsonObject& item);

}  // namespace quillmere::interchange
