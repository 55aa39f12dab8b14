#include "item.h"

#include "input_markup.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace quillmere::styles {
namespace {

QString textOf(const QJsonValue& v)
{
    if (v.isString())
        return v.toString().left(kMaxValueLength);
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (d == double(qint64(d)) && std::abs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

int numberOf(const QJsonValue& v, bool* ok)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        *ok = std::abs(d) < 1e7;
        return *ok ? int(d) : 0;
    }
    const QString s = v.toString().trimmed();
    const int n = s.toInt(ok);
    *ok = *ok && std::abs(n) < 10000000;
    return *ok ? n : 0;
}

// A particle: "van", "de", and "'t" with its apostrophe.
bool isLowercaseWord(const QString& word)
{
    qsizetype i = 0;
    while (i < word.size() && (word.at(i) == u'\'' || word.at(i) == u'\u2019'))
        ++i;
    return i < word.size() && word.at(i).isLower();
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
    static const QRegularExpression joined(QStringLiteral(R"(^([a-z]+[-'\x{2019}])(\p{Lu}.*)$)"));
    if (name.nonDroppingParticle.isEmpty() && !name.family.contains(u' ')) {
        const auto m = joined.match(name.family);
        if (m.hasMatch()) {
            name.nonDroppingParticle = m.captured(1);
            name.family = m.captured(2);
        }
    }
    if (name.nonDroppingParticle.isEmpty() && name.family.contains(u' ')
        && !name.family.startsWith(u'"')) {
        QStringList words = name.family.split(u' ', Qt::SkipEmptyParts);
        int particles = 0;
        while (particles < words.size() - 1 && isLowercaseWord(words.at(particles)))
            ++particles;
        if (particles > 0) {
            name.nonDroppingParticle = words.mid(0, particles).join(u' ');
            name.family = words.mid(particles).join(u' ');
        }
    }
    if (name.droppingParticle.isEmpty() && name.given.contains(u' ')) {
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

PersonName readName(const QJsonObject& o)
{
    PersonName n;
    n.family = textOf(o.value(QStringLiteral("family")));
    n.given = textOf(o.value(QStringLiteral("given")));
    n.droppingParticle = textOf(o.value(QStringLiteral("dropping-particle")));
    n.nonDroppingParticle = textOf(o.value(QStringLiteral("non-dropping-particle")));
    n.suffix = textOf(o.value(QStringLiteral("suffix")));
    n.literal = textOf(o.value(QStringLiteral("literal")));
    const QJsonValue comma = o.value(QStringLiteral("comma-suffix"));
    n.commaSuffix = comma.toBool() || comma.toInt() != 0 || comma.toString() == u"true";
    const QJsonValue ordering = o.value(QStringLiteral("static-ordering"));
    n.staticOrdering = ordering.toBool() || ordering.toInt() != 0;
    if (o.value(QStringLiteral("parse-names")).toString() != u"false"
        && o.value(QStringLiteral("parse-names")) != QJsonValue(false))
        splitParticles(n);
    if (n.family.isEmpty() && n.given.isEmpty() && n.literal.isEmpty())
        n.literal = textOf(o.value(QStringLiteral("name")));
    // Names are marked once here, not at every rendering.
    for (QString* part :
         {&n.family, &n.given, &n.droppingParticle, &n.nonDroppingParticle, &n.suffix, &n.literal})
        *part = markInput(*part);
    return n;
}

void readParts(const QJsonArray& parts, std::array<int, 3>& into, bool* hasYear, int* season)
{
    for (int i = 0; i < 3 && i < parts.size(); ++i) {
        bool ok = false;
        const int n = numberOf(parts.at(i), &ok);
        if (!ok)
            break;
        if (i == 0)
            *hasYear = true;
        // Months 13 to 16, or 21 to 24, are the seasons.
        if (i == 1 && ((n >= 13 && n <= 16) || (n >= 21 && n <= 24))) {
            *season = n > 20 ? n - 20 : n - 12;
            break;
        }
        into[size_t(i)] = n;
    }
}

DateValue readDate(const QJsonObject& o)
{
    DateValue d;
    const QJsonArray parts = o.value(QStringLiteral("date-parts")).toArray();
    if (!parts.isEmpty()) {
        readParts(parts.at(0).toArray(), d.from, &d.hasYear, &d.season);
        if (parts.size() > 1) {
            bool endYear = false;
            readParts(parts.at(1).toArray(), d.to, &endYear, &d.endSeason);
            d.isRange = endYear && (d.to != d.from || d.endSeason != d.season);
            if (endYear && d.to[0] == 0) {
                d.isRange = true;
                d.openEnd = true;
            }
        }
    } else if (o.contains(QStringLiteral("raw"))) {
        static const QRegularExpression raw(QStringLiteral(
            R"(^\s*(-?\d{1,5})(?:-(\d{1,2}))?(?:-(\d{1,2}))?(?:\s*/\s*(-?\d{1,5})(?:-(\d{1,2}))?(?:-(\d{1,2}))?)?\s*$)"));
        const auto m = raw.match(o.value(QStringLiteral("raw")).toString());
        if (m.hasMatch()) {
            d.hasYear = true;
            for (int i = 0; i < 3; ++i)
                d.from[size_t(i)] = m.captured(i + 1).toInt();
            if (!m.captured(4).isEmpty()) {
                for (int i = 0; i < 3; ++i)
                    d.to[size_t(i)] = m.captured(i + 4).toInt();
                d.isRange = d.to != d.from;
            }
        } else {
            d.literal = textOf(o.value(QStringLiteral("raw")));
        }
    }
    const QJsonValue season = o.value(QStringLiteral("season"));
    if (!season.isUndefined()) {
        bool ok = false;
        const int s = numberOf(season, &ok);
        if (ok && s >= 1 && s <= 4)
            d.season = s;
    }
    const QJsonValue circa = o.value(QStringLiteral("circa"));
    d.circa = circa.toBool() || (circa.isDouble() && circa.toDouble() != 0)
              || (circa.isString() && !circa.toString().isEmpty());
    const QString literal = textOf(o.value(QStringLiteral("literal")));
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
            QJsonObject raw;
            raw.insert(QStringLiteral("raw"), value);
            DateValue d = readDate(raw);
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
    if (fields.contains(variable))
        return !fields.value(variable).isEmpty();
    if (const auto it = names.find(variable); it != names.end())
        return !it->second.empty();
    if (const auto it = dates.constFind(variable); it != dates.constEnd())
        return !it->empty();
    return false;
}

Item readItem(const QJsonObject& object, QStringList& warnings)
{
    Item item;
    item.id = textOf(object.value(QStringLiteral("id")));
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString& key = it.key();
        const QJsonValue v = it.value();
        if (key == u"id")
            continue;
        if (v.isArray()) {
            std::vector<PersonName> list;
            for (const QJsonValue& n : v.toArray()) {
                if (!n.isObject() || int(list.size()) >= kMaxNamesPerVariable)
                    continue;
                list.push_back(readName(n.toObject()));
            }
            if (!list.empty())
                item.names.insert_or_assign(key, std::move(list));
        } else if (v.isObject()) {
            DateValue d = readDate(v.toObject());
            if (!d.empty())
                item.dates.insert(key, std::move(d));
        } else if (v.isString() || v.isDouble() || v.isBool()) {
            item.fields.insert(key, textOf(v));
        } else if (!v.isNull()) {
            warnings << QStringLiteral("item %1: \"%2\" left out").arg(item.id, key);
        }
    }
    item.type = item.fields.value(QStringLiteral("type"));
    readNoteFields(item);
    return item;
}

ItemsResult readItems(const QJsonArray& array)
{
    ItemsResult result;
    if (array.size() > kMaxItems) {
        result.error = QStringLiteral("more than %1 items").arg(kMaxItems);
        return result;
    }
    result.items.reserve(size_t(array.size()));
    for (const QJsonValue& v : array) {
        if (!v.isObject()) {
            result.warnings << QStringLiteral("an entry that is not an object left out");
            continue;
        }
        result.items.push_back(readItem(v.toObject(), result.warnings));
    }
    return result;
}

ItemsResult readItemsJson(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return {
            {},
            {},
            QStringLiteral("not JSON: %1 at offset %2").arg(error.errorString()).arg(error.offset)};
    // pandoc's YAML-turned-JSON keeps the list under "items".
    const QJsonValue wrapped = doc.object().value(QStringLiteral("items"));
    if (doc.isObject() && wrapped.isArray())
        return readItems(wrapped.toArray());
    if (!doc.isArray())
        return {{}, {}, QStringLiteral("not a list of CSL-JSON items")};
    return readItems(doc.array());
}

}  // namespace quillmere::styles
