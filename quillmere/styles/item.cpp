/*
 * Turns CSL-JSON into Item values, with scalars kept as text, names split into their parts and
 * dates read into number triples. An array that is already parsed enters through readItems, while
 * readItemsJson lets parseCslItems find each entry's byte range and then parses the entries one at
 * a time. Both paths end in readItem, which sorts members by their JSON type: arrays become names,
 * objects become dates and scalars become fields. The note is read last, so its lines add only
 * variables that the members left empty. Input that is not a usable list comes back as an error
 * string, while an entry that is not an object costs only a warning.
 */
#include "item.h"

#include "input_markup.h"
#include "json_scan.h"
#include "variables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <iterator>

namespace quillmere::styles {
namespace {

QString textOf(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString().left(kMaxValueLength);
    case QJsonValue::Double: {
        const double number = v.toDouble();
        // Doubles below 1e15 hold whole numbers exactly, and testing the size first keeps the cast
        // within qint64. So 2020.0 gives "2020", while 1.5 fails the comparison and is printed
        // with up to 15 digits.
        if (std::abs(number) < 1e15 && number == double(qint64(number)))
            return QString::number(qint64(number));
        return QString::number(number, 'g', 15);
    }
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Null, arrays, objects and missing members all become empty text, which readers of the result
    // take as absent.
    default:
        return {};
    }
}

// Reads 5, "5" and " 5 " alike. A failure returns 0 with *ok false, so callers must look at *ok to
// tell it from a real 0.
int numberOf(const QJsonValue& v, bool* ok)
{
    if (v.isDouble()) {
        *ok = std::abs(v.toDouble()) < 1e7;
        // The size is checked before the cast, since a double outside int's range has no defined
        // conversion. A fraction is cut off: 5.9 gives 5.
        return *ok ? int(v.toDouble()) : 0;
    }
    const QString s = v.isString() ? v.toString().trimmed() : QString();
    const int n = s.toInt(ok);
    *ok = *ok && std::abs(n) < 10000000;
    return *ok ? n : 0;
}

bool isTrue(const QJsonValue& v) { return v.isBool() && v.toBool(); }

// A particle: "van", "de", and "'t" with its apostrophe.
bool isLowercaseWord(QStringView word)
{
    // Leading apostrophes are skipped so that "'t" is judged by its "t". A word of nothing but
    // apostrophes runs off the end and counts as not lowercase.
    qsizetype i = 0;
    while (i < word.size() && (word.at(i) == u'\'' || word.at(i) == u'\u2019'))
        ++i;
    return i < word.size() && word.at(i).isLower();
}

// The view returned points into the caller's string and must not outlive it; the same holds for
// lastWord.
QStringView firstWord(QStringView text)
{
    text = text.trimmed();
    const qsizetype space = text.indexOf(u' ');
    return space < 0 ? text : text.left(space);
}

QStringView lastWord(QStringView text)
{
    text = text.trimmed();
    // With no space lastIndexOf gives -1, so the text is taken from 0, which is the whole of it.
    return text.mid(text.lastIndexOf(u' ') + 1);
}

// Where a particle joined to a family name ends, as in "al-One" and "d'Aubignac": lowercase
// letters, a hyphen or apostrophe, then a capital. 0 for none.
qsizetype joinedParticleEnd(const QString& family)
{
    // For "al-One" the scan stops at 2, the joint is "-" and "O" is a capital, so 3 is returned:
    // the particle keeps its joint as "al-" and the family is "One". Only a to z count as particle
    // letters here.
    qsizetype i = 0;
    while (i < family.size() && family.at(i) >= u'a' && family.at(i) <= u'z')
        ++i;
    // The second test guarantees a character after the joint, which the capital check below reads.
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
        // The suffix goes first because the dropping particle is looked for in the last word of
        // the given name: "Alexander von, Jr." must become "Alexander von" before "von" can be
        // found. A comma at position 0 is no separator, as it would leave no given name.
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
        // The last word is never taken, so the family cannot end up empty: "van der Waals" gives
        // "van der" and "Waals", and "van der" alone gives "van" and "der".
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
        // Walks back from the end but leaves the first word as the given name, even a lowercase
        // one. "Alexander von" stops at 1, giving "Alexander" and "von".
        while (first > 1 && isLowercaseWord(words.at(first - 1)))
            --first;
        if (first < words.size()) {
            name.droppingParticle = words.mid(first).join(u' ');
            name.given = words.mid(0, first).join(u' ');
        }
    }
    // Quotes around a family keep it whole: "van Gogh" written in them skips the word split above
    // and loses them only here, so this step has to stay last. The length test stops a lone quote
    // from counting as both ends.
    if (name.family.size() > 1 && name.family.startsWith(u'"') && name.family.endsWith(u'"'))
        name.family = name.family.mid(1, name.family.size() - 2);
}

// The members of a name that are its parts' text.
constexpr struct {
    const char16_t* key;
    // A member pointer, so readName can store the text for a matching key without a branch for
    // each part. A new text part needs a row here and a place in readName's marking loop.
    QString PersonName::*part;
} kNameParts[] = {
    {u"family", &PersonName::family},
    {u"given", &PersonName::given},
    {u"dropping-particle", &PersonName::droppingParticle},
    {u"non-dropping-particle", &PersonName::nonDroppingParticle},
    {u"suffix", &PersonName::suffix},
    {u"literal", &PersonName::literal},
};

PersonName readName(const QJsonObject& o)
{
    PersonName n;
    // Splitting is the default; only false or the text "false" turns it off.
    bool parseNames = true;
    QJsonValue name;
    // One walk over the name's members: looking each part up would search the object ten times.
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString key = it.key();
        const QJsonValue v = it.value();
        const auto part = std::find_if(std::begin(kNameParts), std::end(kNameParts),
                                       [&](const auto& row) { return key == row.key; });
        if (part != std::end(kNameParts))
            n.*(part->part) = textOf(v);
        else if (key == u"comma-suffix")
            n.commaSuffix = isTrue(v) || v.toInt() != 0 || v.toString() == u"true";
        else if (key == u"static-ordering")
            n.staticOrdering = isTrue(v) || v.toInt() != 0;
        else if (key == u"parse-names")
            parseNames = v.toString() != u"false" && !(v.isBool() && !v.toBool());
        else if (key == u"name")
            name = v;
    }
    // Splitting waits for the end of the walk because "parse-names" may come after the parts it
    // governs. It also has to precede the marking below, which would turn the quotes that protect
    // a family into marks.
    if (parseNames)
        splitParticles(n);
    // The "name" member is a last resort: an object with nothing but "name" set to "UNESCO"
    // becomes the literal "UNESCO".
    if (n.family.isEmpty() && n.given.isEmpty() && n.literal.isEmpty())
        n.literal = textOf(name);
    // Names are marked once here, not at every rendering.
    for (QString* part :
         {&n.family, &n.given, &n.droppingParticle, &n.nonDroppingParticle, &n.suffix, &n.literal})
        *part = markInput(*part);
    return n;
}

// Fills year, month and day in order and stops at the first part that is not a number, leaving the
// rest at 0: [2020, "x", 5] gives 2020, 0, 0.
void readParts(const QJsonArray& parts, std::array<int, 3>& into, bool* hasYear, int* season)
{
    for (qsizetype i = 0; i < 3 && i < parts.size(); ++i) {
        bool ok = false;
        const int n = numberOf(parts.at(i), &ok);
        if (!ok)
            break;
        // A year of 0 is a value in its own right, so its presence is recorded apart from the
        // number.
        if (i == 0)
            *hasYear = true;
        // Months 13 to 16, or 21 to 24, are the seasons.
        if (i == 1 && ((n >= 13 && n <= 16) || (n >= 21 && n <= 24))) {
            *season = n > 20 ? n - 20 : n - 12;
            // The month stays 0 and a day after it is ignored: [2020, 14, 3] gives the year 2020
            // and season 2, as 23 would give season 3.
            break;
        }
        into[size_t(i)] = n;
    }
}

DateValue readRawDate(const QString& text)
{
    DateValue d;
    // Groups 1 to 3 are the start's year, month and day, and 4 to 6 the end's, with month and day
    // optional on both sides. "2019-05/2020" gives 2019, 5, 0 and 2020, 0, 0. Text of any other
    // shape returns a date without a year, which callers turn into a literal.
    static const QRegularExpression raw(QStringLiteral(
        R"(^\s*(-?\d{1,5})(?:-(\d{1,2}))?(?:-(\d{1,2}))?(?:\s*/\s*(-?\d{1,5})(?:-(\d{1,2}))?(?:-(\d{1,2}))?)?\s*$)"));
    const auto m = raw.match(text);
    if (!m.hasMatch())
        return d;
    d.hasYear = true;
    // A group that took no part in the match is empty, and toInt makes that the 0 that stands for
    // missing.
    for (int i = 0; i < 3; ++i)
        d.from[size_t(i)] = m.captured(i + 1).toInt();
    if (!m.captured(4).isEmpty()) {
        for (int i = 0; i < 3; ++i)
            d.to[size_t(i)] = m.captured(i + 4).toInt();
        // Equal ends are one date, so "2020/2020" is no range.
        d.isRange = d.to != d.from;
    }
    return d;
}

DateValue readDate(const QJsonObject& o)
{
    DateValue d;
    const QJsonArray parts = o.value(u"date-parts").toArray();
    if (!parts.isEmpty()) {
        readParts(parts.at(0).toArray(), d.from, &d.hasYear, &d.season);
        if (parts.size() > 1) {
            bool endYear = false;
            readParts(parts.at(1).toArray(), d.to, &endYear, &d.endSeason);
            // Seasons are compared as well because readParts leaves them out of the arrays: [2020,
            // 13] to [2020, 14] has 2020, 0, 0 at both ends, and only seasons 1 and 2 tell them
            // apart.
            d.isRange = endYear && (d.to != d.from || d.endSeason != d.season);
            // An end year of 0 means the range is still running: [[1987], [0]] is "1987–".
            if (endYear && d.to[0] == 0) {
                d.isRange = true;
                d.openEnd = true;
            }
        }
    } else if (const QJsonValue raw = o.value(u"raw"); !raw.isUndefined()) {
        // This replaces the whole value, so it has to come before season, circa and literal are
        // set.
        d = readRawDate(raw.toString());
        if (!d.hasYear)
            d.literal = textOf(raw);
    }
    // An explicit season overrides one taken from a month number; a value outside 1 to 4 is
    // ignored.
    if (const QJsonValue season = o.value(u"season"); !season.isUndefined()) {
        bool ok = false;
        const int s = numberOf(season, &ok);
        if (ok && s >= 1 && s <= 4)
            d.season = s;
    }
    const QJsonValue circa = o.value(u"circa");
    d.circa = isTrue(circa) || (circa.isDouble() && circa.toDouble() != 0)
              || (circa.isString() && !circa.toString().isEmpty());
    const QString literal = textOf(o.value(u"literal"));
    if (!literal.isEmpty())
        d.literal = literal;
    return d;
}

// Reference managers keep fields they have no place for as "name: value" lines of the note; a
// name is written "Family || Given", or whole as an organisation's, one line for each.
void readNoteFields(Item& item)
{
    const QString note = item.fields.value(QStringLiteral("note"));
    if (!note.contains(u':'))
        return;
    // The multiline option lets ^ and $ match at each line of the note. Keys are lowercase letters
    // and hyphens, at least two characters long, so a line starting "DOI:" is not picked up.
    static const QRegularExpression line(QStringLiteral(R"(^\s*([a-z][a-z-]+):\s*(.+?)\s*$)"),
                                         QRegularExpression::MultilineOption);
    QSet<QString> fromNote;  // name variables the note adds to, line by line
    auto it = line.globalMatch(note);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString key = m.captured(1);
        const QString value = m.captured(2).left(kMaxValueLength);
        // The item's own members win over the note. Name variables begun by the note are exempt,
        // so two "editor:" lines add two names, while a second line for a text field or date is
        // passed over. The id needs its own test because it is not kept in fields, where has would
        // see it.
        if ((item.has(key) && !fromNote.contains(key)) || key == u"id" || key == u"type")
            continue;
        switch (kindOf(variableNamed(key).id)) {
        case VariableKind::Date: {
            DateValue d = readRawDate(value);
            if (!d.hasYear)
                d.literal = value;
            if (!d.empty())
                item.dates.insert(key, d);
            break;
        }
        case VariableKind::Name: {
            std::vector<PersonName>& names = item.names[key];
            // This leaves only the switch, so later lines for other variables are still read.
            if (names.size() >= size_t(kMaxNamesPerVariable))
                break;
            PersonName n;
            // "Gogh || Vincent van" gives the family "Gogh" and, after the split, the given name
            // "Vincent" with the dropping particle "van".
            if (const qsizetype bar = value.indexOf(QStringLiteral("||")); bar >= 0) {
                n.family = value.left(bar).trimmed();
                n.given = value.mid(bar + 2).trimmed();
                splitParticles(n);
            } else {
                n.literal = value;
            }
            names.push_back(std::move(n));
            fromNote.insert(key);
            break;
        }
        // Whatever is neither a date nor a name is kept as plain text.
        default:
            item.fields.insert(key, value);
            break;
        }
    }
}

}  // namespace

// The first store that holds the name decides, in the order fields, names, dates. An empty value
// counts as not there, so a note line can still fill a field the item left blank.
bool Item::has(const QString& variable) const
{
    if (const QString* field = fields.find(variable))
        return !field->isEmpty();
    if (const auto it = names.find(variable); it != names.end())
        return !it->second.empty();
    if (const DateValue* date = dates.find(variable))
        return !date->empty();
    return false;
}

Item readItem(const QJsonObject& object)
{
    Item item;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        const QJsonValue v = it.value();
        if (key == u"id") {
            item.id = textOf(v);
        } else if (v.isArray()) {
            std::vector<PersonName> list;
            for (const QJsonValue& n : v.toArray()) {
                // Entries that are not objects, and those past the bound, are dropped. A list left
                // with nothing, such as an array of plain strings, is not stored at all.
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
            // A null member matches none of the branches and leaves no trace.
            item.fields.insert(key, textOf(v));
        }
    }
    item.type = item.fields.value(QStringLiteral("type"));
    // Zotero writes a journal's short title under its own name.
    const QString abbreviation = item.fields.value(QStringLiteral("journalAbbreviation"));
    // The test is for presence, not content: an item that has its own short title keeps it, even
    // an empty one.
    if (!abbreviation.isEmpty() && !item.fields.contains(QStringLiteral("container-title-short")))
        item.fields.insert(QStringLiteral("container-title-short"), abbreviation);
    // Has to follow everything above, since it asks has what the item already holds, the short
    // title copied just before included.
    readNoteFields(item);
    return item;
}

// Uses textOf as readItem does, so a numeric id 12 is "12" in both and the two can be compared.
QString itemIdOf(const QJsonObject& object) { return textOf(object.value(u"id")); }

ItemsResult readItems(const QJsonArray& array)
{
    // Too long a list is refused whole, before any entry is read.
    if (array.size() > kMaxItems)
        return {{}, {}, QStringLiteral("more than %1 items").arg(kMaxItems)};
    ItemsResult result;
    result.items.reserve(size_t(array.size()));
    for (const QJsonValue& v : array) {
        if (v.isObject())
            result.items.push_back(readItem(v.toObject()));
        else
            result.warnings << QStringLiteral("an entry that is not an object left out");
    }
    return result;
}

namespace {

// What itemIdOf gives for the id written as `value`: a string without escapes is read straight.
QString idOfValue(QByteArrayView value)
{
    if (value.size() >= 2 && value.front() == '"' && !value.contains('\\'))
        return QString::fromUtf8(value.sliced(1, value.size() - 2)).left(kMaxValueLength);
    // fromJson is given an array because a bare value is not accepted as a document in every Qt
    // version. The only element is the id; if the parse fails, at(0) is undefined and the id is
    // empty.
    const QByteArray wrapped = '[' + value.toByteArray() + ']';
    return textOf(QJsonDocument::fromJson(wrapped).array().at(0));
}

}  // namespace

QJsonObject CslItems::object(const Entry& entry) const
{
    // fromRawData wraps the entry's bytes without copying them, so json must be the same text the
    // offsets were measured in and must live through the parse.
    return QJsonDocument::fromJson(
               QByteArray::fromRawData(json.constData() + entry.offset, entry.size))
        .object();
}

// Only notes where each entry lies and what its id is; entries are parsed later, through object.
CslItems parseCslItems(const QByteArray& json)
{
    ItemScan scan = scanItemList(json);
    if (!scan.error.isEmpty())
        return {{}, {}, {}, QStringLiteral("not JSON: %1").arg(scan.error)};
    // pandoc's YAML-turned-JSON keeps the list under "items".
    if (!scan.isList)
        return {{}, {}, {}, QStringLiteral("not a list of CSL-JSON items")};
    if (scan.items.size() > size_t(kMaxItems))
        return {{}, {}, {}, QStringLiteral("more than %1 items").arg(kMaxItems)};
    CslItems result;
    // The offsets stored below count from the start of this text, so the two have to travel
    // together.
    result.json = json;
    result.items.reserve(scan.items.size());
    for (const ScannedItem& item : scan.items) {
        if (!item.isObject) {
            result.warnings << QStringLiteral("an entry that is not an object left out");
            continue;
        }
        // A negative offset marks an entry without an id; it is kept, with an empty one.
        const QString id = item.idOffset < 0
                               ? QString()
                               : idOfValue(QByteArrayView(json).sliced(item.idOffset, item.idSize));
        result.items.push_back({item.offset, item.size, id});
    }
    return result;
}
ItemsResult readItemsJson(const QByteArray& json)
{
    const CslItems parsed = parseCslItems(json);
    if (!parsed.error.isEmpty())
        return {{}, {}, parsed.error};
    ItemsResult result;
    result.items.reserve(parsed.items.size());
    // Each entry's JSON tree is dropped once its item is read, so the trees of a large library are
    // never all in memory together.
    for (const CslItems::Entry& entry : parsed.items)
        result.items.push_back(readItem(parsed.object(entry)));
    result.warnings = parsed.warnings;
    return result;
}

}  // namespace quillmere::styles
