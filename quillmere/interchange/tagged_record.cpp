/*
 * Keeps a record as a flat list of fields in the order they were added, and answers lookups by
 * scanning it from the front. Since add refuses blank values, an empty result from value means
 * that no such field was added.
 */
#include "tagged_record.h"

#include <QStringList>

namespace quillmere::interchange {

void TaggedRecord::add(QStringView tag, const QString& value, Level level)
{
    // The library treats a field without a value as absent; so do we.
    if (!value.trimmed().isEmpty())
        m_fields.append({tag.toString(), value, level});
}

QString TaggedRecord::value(QStringView tag, Level level) const
{
    for (const TaggedField& field : m_fields) {
        if (field.level == level && field.tag == tag)
            return field.value;
    }
    return {};
}

QString TaggedRecord::value(QStringView tag) const
{
    // Level decides before order of adding: a Main value is returned even if a Host value was
    // added earlier.
    for (const Level level : {Level::Main, Level::Host, Level::Series}) {
        QString found = value(tag, level);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QStringList TaggedRecord::values(QStringView tag, Level level) const
{
    QStringList found;
    for (const TaggedField& field : m_fields) {
        if (field.level == level && field.tag == tag)
            found << field.value;
    }
    return found;
}

// Only the value is compared without regard to case; the tag must match exactly.
bool TaggedRecord::has(QStringView tag, QStringView value, Level level) const
{
    for (const TaggedField& field : m_fields) {
        if (field.level == level && field.tag == tag
            && field.value.compare(value, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

}  // namespace quillmere::interchange
