#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QStringView>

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

// A few values by name in a flat list: an item has a dozen fields and a date or two, where a
// hash table would take a block of slots for each (4 KB an item for one date).
template <typename Value>
class FieldMap {
public:
    using Entry = std::pair<QString, Value>;

    const Value* find(QStringView key) const
    {
        for (const Entry& e : entries_)
            if (e.first.size() == key.size() && e.first == key)
                return &e.second;
        return nullptr;
    }
    Value value(QStringView key) const
    {
        const Value* v = find(key);
        return v ? *v : Value{};
    }
    bool contains(QStringView key) const { return find(key) != nullptr; }
    // Replaces the value of a name already there.
    void insert(const QString& key, Value value)
    {
        for (Entry& e : entries_)
            if (e.first == key) {
                e.second = std::move(value);
                return;
            }
        entries_.emplace_back(key, std::move(value));
    }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

// One CSL-JSON item as the engine reads it: every value is kept as text, names and dates
// parsed once.
struct Item {
    QString id;
    QString type;
    FieldMap<QString> fields;
    // An item has a name variable or two, walked on every update: a map walks only those.
    std::map<QString, std::vector<PersonName>> names;
    FieldMap<DateValue> dates;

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
