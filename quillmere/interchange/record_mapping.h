#pragma once

#include "tagged_record.h"

#include <QJsonObject>
#include <QString>

// One work as CSL-JSON and as the library's tagged record, both ways, through one table.
namespace quillmere::interchange {

QJsonObject itemFromRecord(const TaggedRecord& record);
// As the work of `cslType`, whatever the record's hints say.
QJsonObject itemFromRecord(const TaggedRecord& record, const QString& cslType);
TaggedRecord recordFromItem(const QJsonObject& item);

// Whether an item says anything beyond its id and type; one that does not is left out with this.
bool hasContent(const QJsonObject& item);
inline const QString kNothingUsable = QStringLiteral("has nothing usable, left out");

}  // namespace quillmere::interchange
