#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

namespace quillmere::styles {

// The parts of a name, marked as markup.h says.
struct PersonName {
    QString family, given, droppingParticle, nonDroppingParticle, suffix;
    QString literal;  // an organisation, or a name to print as it is
    bool commaSuffix = false;
    bool staticOrdering = false;

    bool isLiteral() const { return !literal.isEmpty(); }
};

struct DateValue {
    std::array<int, 3> from{};  // year, month, day; 0 for missing (year 0 is kept)
    std::array<int, 3> to{};
    bool hasYear = false;
    bool isRange = false;
    bool circa = false;
    int season = 0;  // 1 … 4
    int endSeason = 0;
    bool openEnd = false;  // a range with no end yet: "1987–"
    QString literal;

    bool empty() const { return !hasYear && literal.isEmpty(); }
};

// One CSL-JSON item as the engine reads it: every value is kept as text, names and dates
// parsed once.
struct Item {
    QString id;
    QString type;
    QHash<QString, QString> fields;
    // An item has a name variable or two, walked on every update: a map walks only those.
    std::map<QString, std::vector<PersonName>> names;
    QHash<QString, DateValue> dates;

    QString field(const QString& name) const { return fields.value(name); }
    bool has(const QString& variable) const;
};

struct ItemsResult {
    std::vector<Item> items;
    QStringList warnings;  // values left out, each with its item and key
    QString error;  // set when the input is not a list of items
};

// Bounds that keep hostile input from costing more than a real library would.
inline constexpr int kMaxItems = 100000;
inline constexpr int kMaxValueLength = 1 << 16;
inline constexpr int kMaxNamesPerVariable = 10000;

Item readItem(const QJsonObject& object);
// The id readItem gives the item.
QString itemIdOf(const QJsonObject& object);
ItemsResult readItems(const QJsonArray& array);
// A CSL-JSON document's items before they are read: objects only, within the bound.
struct CslItems {
    QJsonArray items;
    QStringList warnings;  // entries left out
    QString error;  // set when the input is not a list of items
};
CslItems parseCslItems(const QByteArray& json);
ItemsResult readItemsJson(const QByteArray& json);

}  // namespace quillmere::styles
