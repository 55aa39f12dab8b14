#include "item.h"

#include "input_markup.h"
#include "json_value.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <iterator>

namespace quillmere::styles {
namespace {

QString textOf(const JsonValue& v)
{
    switch (v.kind) {
    case JsonValue::String:
        return v.text.left(kMaxValueLength);
    case JsonValue::Number:
        if (std::abs(v.number) < 1e15 && v.number == double(qint64(v.number)))
            return QString::number(qint64(v.number));
        return QString::number(v.number, 'g', 15);
    case JsonValue::Bool:
        return v.boolean ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return {};
    }
}

int numberOf(const JsonValue& v, bool* ok)
{
    if (v.isNumber()) {
        *ok = std::abs(v.number) < 1e7;
        return *ok ? int(v.number) : 0;
    }
    const QString s = v.isString() ? v.text.trimmed() : QString();
    const int n = s.toInt(ok);
    *ok = *ok && std::abs(n) < 10000000;
    return *ok ? n : 0;
}

// A particle: "van", "de", and "'t" with its apostrophe.
bool isLowercaseWord(QStringView word)
{
    qsizetype i = 0;
    while (i < word.size() && (word.at(i) == u'\'' || word.at(i) == u'\u2019'))
        ++i;
    return i < word.size() && word.at(i).isLower();
}

QStringView firstWord(QStringView text)
{
    text = text.trimmed();
    const qsizetype space = text.indexOf(u' ');
    return space < 0 ? text : text.left(space);
}

QStringView lastWord(QStringView text)
{
    text = text.trimmed();
    return text.mid(text.lastIndexOf(u' ') + 1);
}

// Where a particle joined to a family name ends, as in "al-One" and "d'Aubignac": lowercase
// letters, a hyphen or apostrophe, then a capital. 0 for none.
qsizetype joinedParticleEnd(const QString& family)
{
    qsizetype i = 0;
    while (i < family.size() && family.at(i) >= u'a' && family.at(i) <= u'z')
        ++i;
    if (i == 0 || i + 1 >= family.size())
        return 0;
    const QChar joint = family.at(i);
    if (joint != u'-' && joint != u'\'' && joint != u'\u2019')
        return 0;
    if (!family.at(i + 1).isUpper() || family.contains(u'\n') || family.contains(u'\r'))
        return 0;
    return i + 1;
}

// "van Gogh" and "Alexander von" carry their particles inside family and given when the
// source did not split them out.
void splitParticles(PersonName& name)
{
    // "John, Jr." carries a suffix; "John,! Jr." one that keeps its comma.
    if (name.suffix.isEmpty()) {
        const qsizetype comma = name.given.indexOf(u',');
        if (comma > 0) {
            QString suffix = name.given.mid(comma + 1).trimmed();
            if (suffix.startsWith(u'!')) {
                name.commaSuffix = true;
                suffix = suffix.mid(1).trimmed();
            }
            name.suffix = suffix;
            name.given = name.given.left(comma).trimmed();
        }
    }
    // "al-One" and "d'Aubignac" carry theirs joined to the family name.
    if (name.nonDroppingParticle.isEmpty() && !name.family.contains(u' ')) {
        const qsizetype joint = joinedParticleEnd(name.family);
        if (joint > 0) {
            name.nonDroppingParticle = name.family.left(joint);
            name.family = name.family.mid(joint);
        }
    }
    // Most names have no particle at all: the words are split only when one may begin it.
    if (name.nonDroppingParticle.isEmpty() && name.family.contains(u' ')
        && !name.family.startsWith(u'"') && isLowercaseWord(firstWord(name.family))) {
        QStringList words = name.family.split(u' ', Qt::SkipEmptyParts);
        int particles = 0;
        while (particles < words.size() - 1 && isLowercaseWord(words.at(particles)))
            ++particles;
        if (particles > 0) {
            name.nonDroppingParticle = words.mid(0, particles).join(u' ');
            name.family = words.mid(particles).join(u' ');
        }
    }
    if (name.droppingParticle.isEmpty() && name.given.contains(u' ')
        && isLowercaseWord(lastWord(name.given))) {
        QStringList words = name.given.split(u' ', Qt::SkipEmptyParts);
        int first = int(words.size());
        while (first > 1 && isLowercaseWord(words.at(first - 1)))
            --first;
        if (first < words.size()) {
            name.droppingParticle = words.mid(first).join(u' ');
            name.given = words.mid(0, first).join(u' ');
        }
    }
    if (name.family.size() > 1 && name.family.startsWith(u'"') && name.family.endsWith(u'"'))
        name.family = name.family.mid(1, name.family.size() - 2);
}

// The members of a name that are its parts' text.
constexpr struct {
    const char16_t* key;
    QString PersonName::*part;
} kNameParts[] = {
    {u"family", &PersonName::family},
    {u"given", &PersonName::given},
    {u"dropping-particle", &PersonName::droppingParticle},
    {u"non-dropping-particle", &PersonName::nonDroppingParticle},
    {u"suffix", &PersonName::suffix},
    {u"literal", &PersonName::literal},
};

PersonName readName(const JsonValue& o)
{
    PersonName n;
    bool parseNames = true;
    const JsonValue* name = nullptr;
    // One walk over the name's members; a key written twice counts as its last value.
    for (const JsonMember& member : o.members) {
        const QString& key = member.key;
        const JsonValue& v = member.value;
        const auto part = std::find_if(std::begin(kNameParts), std::end(kNameParts),
                                       [&](const auto& row) { return key == row.key; });
        if (part != std::end(kNameParts))
            n.*(part->part) = textOf(v);
        else if (key == u"comma-suffix")
            n.commaSuffix = v.isTrue() || v.toInt() != 0 || (v.isString() && v.text == u"true");
        else if (key == u"static-ordering")
            n.staticOrdering = v.isTrue() || v.toInt() != 0;
        else if (key == u"parse-names")
            parseNames =
                !(v.isString() && v.text == u"false") && !(v.kind == JsonValue::Bool && !v.boolean);
        else if (key == u"name")
            name = &v;
    }
    if (parseNames)
        splitParticles(n);
    if (n.family.isEmpty() && n.given.isEmpty() && n.literal.isEmpty() && name)
        n.literal = textOf(*name);
    // Names are marked once here, not at every rendering.
    for (QString* part :
         {&n.family, &n.given, &n.droppingParticle, &n.nonDroppingParticle, &n.suffix, &n.literal})
        *part = markInput(*part);
    return n;
}

void readParts(const JsonValue& parts, std::array<int, 3>& into, bool* hasYear, int* season)
{
    for (size_t i = 0; i < 3 && i < parts.elements.size(); ++i) {
        bool ok = false;
        const int n = numberOf(parts.elements[i], &ok);
        if (!ok)
            break;
        if (i == 0)
            *hasYear = true;
        // Months 13 to 16, or 21 to 24, are the seasons.
        if (i == 1 && ((n >= 13 && n <= 16) || (n >= 21 && n <= 24))) {
            *season = n > 20 ? n - 20 : n - 12;
            break;
        }
        into[i] = n;
    }
}

DateValue readRawDate(const QString& text)
{
    DateValue d;
    static const QRegularExpression raw(QStringLiteral(
        R"(^\s*(-?\d{1,5})(?:-(\d{1,2}))?(?:-(\d{1,2}))?(?:\s*/\s*(-?\d{1,5})(?:-(\d{1,2}))?(?:-(\d{1,2}))?)?\s*$)"));
    const auto m = raw.match(text);
    if (!m.hasMatch())
        return d;
    d.hasYear = true;
    for (int i = 0; i < 3; ++i)
        d.from[size_t(i)] = m.captured(i + 1).toInt();
    if (!m.captured(4).isEmpty()) {
        for (int i = 0; i < 3; ++i)
            d.to[size_t(i)] = m.captured(i + 4).toInt();
        d.isRange = d.to != d.from;
    }
    return d;
}

DateValue readDate(const JsonValue& o)
{
    DateValue d;
    const JsonValue& parts = o.value(u"date-parts");
    if (parts.isArray() && !parts.elements.empty()) {
        readParts(parts.elements[0], d.from, &d.hasYear, &d.season);
        if (parts.elements.size() > 1) {
            bool endYear = false;
            readParts(parts.elements[1], d.to, &endYear, &d.endSeason);
            d.isRange = endYear && (d.to != d.from || d.endSeason != d.season);
            if (endYear && d.to[0] == 0) {
                d.isRange = true;
                d.openEnd = true;
            }
        }
    } else if (const JsonValue& raw = o.value(u"raw"); raw.kind != JsonValue::Missing) {
        d = readRawDate(raw.isString() ? raw.text : QString());
        if (!d.hasYear)
            d.literal = textOf(raw);
    }
    const JsonValue& season = o.value(u"season");
    if (season.kind != JsonValue::Missing) {
        bool ok = false;
        const int s = numberOf(season, &ok);
        if (ok && s >= 1 && s <= 4)
            d.season = s;
    }
    const JsonValue& circa = o.value(u"circa");
    d.circa = circa.isTrue() || (circa.isNumber() && circa.number != 0)
              || (circa.isString() && !circa.text.isEmpty());
    const QString literal = textOf(o.value(u"literal"));
    if (!literal.isEmpty())
        d.literal = literal;
    return d;
}

// Reference managers keep fields they have no place for as "name: value" lines of the note.
void readNoteFields(Item& item)
{
    const QString note = item.fields.value(QStringLiteral("note"));
    if (!note.contains(u':'))
        return;
    static const QRegularExpression line(QStringLiteral(R"(^\s*([a-z][a-z-]+):\s*(.+?)\s*$)"),
                                         QRegularExpression::MultilineOption);
    static const QSet<QString> dateVariables = {QStringLiteral("accessed"),
                                                QStringLiteral("available-date"),
                                                QStringLiteral("event-date"),
                                                QStringLiteral("issued"),
                                                QStringLiteral("original-date"),
                                                QStringLiteral("submitted")};
    auto it = line.globalMatch(note);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString key = m.captured(1);
        const QString value = m.captured(2);
        if (item.has(key) || key == u"id" || key == u"type")
            continue;
        if (dateVariables.contains(key)) {
            DateValue d = readRawDate(value);
            if (!d.hasYear)
                d.literal = value.left(kMaxValueLength);
            if (!d.empty())
                item.dates.insert(key, d);
        } else {
            item.fields.insert(key, value);
        }
    }
}

}  // namespace

bool Item::has(const QString& variable) const
{
    if (const auto it = fields.constFind(variable); it != fields.constEnd())
        return !it->isEmpty();
    if (const auto it = names.find(variable); it != names.end())
        return !it->second.empty();
    if (const auto it = dates.constFind(variable); it != dates.constEnd())
        return !it->empty();
    return false;
}

namespace {

Item readItemValue(const JsonValue& object)
{
    Item item;
    for (const auto& [key, v] : object.members) {
        if (key == u"id") {
            item.id = textOf(v);
        } else if (v.isArray()) {
            std::vector<PersonName> list;
            for (const JsonValue& n : v.elements) {
                if (!n.isObject() || int(list.size()) >= kMaxNamesPerVariable)
                    continue;
                list.push_back(readName(n));
            }
            if (list.empty())
                item.names.erase(key);
            else
                item.names.insert_or_assign(key, std::move(list));
        } else if (v.isObject()) {
            DateValue d = readDate(v);
            if (!d.empty())
                item.dates.insert(key, std::move(d));
        } else if (v.isString() || v.isNumber() || v.kind == JsonValue::Bool) {
            item.fields.insert(key, textOf(v));
        }
    }
    item.type = item.fields.value(QStringLiteral("type"));
    readNoteFields(item);
    return item;
}

// Items read entry by entry; past the bound, entries are only counted.
struct ItemsReader {
    ItemsResult result;
    size_t entries = 0;

    void add(const JsonValue& v)
    {
        if (++entries > size_t(kMaxItems))
            return;
        if (!v.isObject()) {
            result.warnings << QStringLiteral("an entry that is not an object left out");
            return;
        }
        result.items.push_back(readItemValue(v));
    }
    ItemsResult finish()
    {
        if (entries > size_t(kMaxItems))
            return {{}, {}, QStringLiteral("more than %1 items").arg(kMaxItems)};
        return std::move(result);
    }
};

ItemsResult readItemValues(const JsonValue& array)
{
    ItemsReader reader;
    reader.result.items.reserve(std::min(array.elements.size(), size_t(kMaxItems)));
    for (const JsonValue& v : array.elements)
        reader.add(v);
    return reader.finish();
}

}  // namespace

Item readItem(const QJsonObject& object) { return readItemValue(fromQJson(object)); }

ItemsResult readItems(const QJsonArray& array) { return readItemValues(fromQJson(array)); }

ItemsResult readItemsJson(const QByteArray& json)
{
    // A list of items is read item by item, each one's tree gone before the next is read.
    ItemsReader reader;
    const JsonParse doc = parseJsonElements(json, [&](const JsonValue& v) { reader.add(v); });
    if (!doc.error.isEmpty())
        return {{}, {}, QStringLiteral("not JSON: %1 at offset %2").arg(doc.error).arg(doc.offset)};
    if (doc.value.isArray())
        return reader.finish();
    // pandoc's YAML-turned-JSON keeps the list under "items".
    const JsonValue& wrapped = doc.value.value(u"items");
    if (doc.value.isObject() && wrapped.isArray())
        return readItemValues(wrapped);
    return {{}, {}, QStringLiteral("not a list of CSL-JSON items")};
}

}  // namespace quillmere::styles
