#pragma once

#include "support/fixtures/file_contents.h"

#include "quillmere/interchange/interchange.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Bibliographies in the formats of reference managers, written by hand for these tests.
namespace interchange_fixtures {

inline QByteArray dataFile(const QString& name)
{
    return fileContents(qEnvironmentVariable("QUILLMERE_SOURCE_DIR")
                        + QStringLiteral("/tests/interchange/data/") + name);
}

inline const quillmere::interchange::InterchangeFormat& format(QStringView name)
{
    return *quillmere::interchange::formatNamed(name);
}

// The items of `bytes`, read in the named format.
inline QJsonArray itemsOf(const QByteArray& bytes, QStringView formatName)
{
    return quillmere::interchange::readItems(bytes, format(formatName)).items;
}

inline QByteArray written(const QJsonArray& items, QStringView formatName)
{
    return quillmere::interchange::writeItems(items, format(formatName)).bytes;
}

inline QJsonObject itemWithId(const QJsonArray& items, const QString& id)
{
    for (const QJsonValue& item : items) {
        if (item.toObject().value(QStringLiteral("id")).toString() == id)
            return item.toObject();
    }
    return {};
}

}  // namespace interchange_fixtures
