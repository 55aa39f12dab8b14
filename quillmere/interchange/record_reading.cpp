/*
 * Builds a CSL item from a tagged record. The type is either taken from the record's hints or
 * given by the caller, and it then steers where each row of variableRows() is looked up.
 * readVariable hands a row to the reader for its shape, and a null result leaves the variable open
 * for a later row. Once the rows are done, itemFromRecord moves misplaced values to the key that
 * suits the type and adds the genre of a thesis. hasContent then tells whether the item holds more
 * than its id and type.
 */
#include "record_mapping.h"

#include "record_dates.h"
#include "record_names.h"
#include "record_types.h"
#include "record_variables.h"

#include <QJsonArray>
#include <QStringList>

namespace quillmere::interchange {
namespace {

QJsonValue readTitle(const TaggedRecord& record, const VariableRow& row, const QString& type)
{
    // The level found here serves both title and subtitle, which keeps the two from being taken
    // from different works.
    const auto level = levelOf(row, type);
    if (!level)
        return {};
    const QString title = record.value(row.tag, *level).simplified();
    const QString subtitle = record.value(kSubtitle, *level).simplified();
    if (title.isEmpty())
        return subtitle.isEmpty() ? QJsonValue() : QJsonValue(subtitle);
    if (subtitle.isEmpty())
        return title;
    // With "Why Birds Sing!" as the title no colon is added, and a title ending in a colon does
    // not get a second one.
    const bool punctuated = title.endsWith(u':') || title.endsWith(u'?') || title.endsWith(u'!');
    return title + (punctuated ? QStringLiteral(" ") : QStringLiteral(": ")) + subtitle;
}

QJsonValue readNames(const TaggedRecord& record, const VariableRow& row, const QString& type)
{
    QJsonArray names;
    const QString asIs = suffixed(row.tag, kAsIs);
    const QString corporate = suffixed(row.tag, kCorporate);
    // The first level that yields a name ends the search. Within it, names keep the order of the
    // record's fields, whichever of the three tags they have.
    for (const Level level : levelsToRead(row, type)) {
        for (const TaggedField& field : record.fields()) {
            if (field.level != level)
                continue;
            if (field.tag == row.tag)
                names.append(cslNameOf({field.value, false}));
            else if (field.tag == asIs || field.tag == corporate)
                names.append(cslNameOf({field.value, true}));
        }
        if (!names.isEmpty())
            break;
    }
    return names.isEmpty() ? QJsonValue() : QJsonValue(names);
}

QJsonValue readDate(const TaggedRecord& record, const VariableRow& row, const QString& type)
{
    const QString year = suffixed(row.tag, u":YEAR");
    const QString month = suffixed(row.tag, u":MONTH");
    const QString day = suffixed(row.tag, u":DAY");
    for (const Level level : levelsToRead(row, type)) {
        const DateTexts texts{record.value(year, level), record.value(month, level),
                              record.value(day, level)};
        // Only a blank year moves the search to the next level. A year that is not a number
        // already counts as found and is returned as a literal.
        if (const auto date = cslDateOf(texts))
            return *date;
    }
    return {};
}

QString firstValue(const TaggedRecord& record, const VariableRow& row, const QString& type,
                   QStringView tag)
{
    for (const Level level : levelsToRead(row, type)) {
        const QString value = record.value(tag, level).simplified();
        if (!value.isEmpty())
            return value;
    }
    return {};
}

QJsonValue readPages(const TaggedRecord& record, const VariableRow& row, const QString& type)
{
    const QString start = firstValue(record, row, type, suffixed(row.tag, u":START"));
    const QString stop = firstValue(record, row, type, suffixed(row.tag, u":STOP"));
    // With START 100 and STOP 120 the result is "100-120". If just one end is known, or both are
    // equal, that page stands alone.
    if (start.isEmpty())
        return stop.isEmpty() ? QJsonValue() : QJsonValue(stop);
    if (stop.isEmpty() || stop == start)
        return start;
    return start + u'-' + stop;
}

QJsonValue readList(const TaggedRecord& record, const VariableRow& row, const QString& type)
{
    QStringList values;
    // Adds up the values of the levels instead of stopping at the first, so keywords given for the
    // host are kept next to the work's own.
    for (const Level level : levelsToRead(row, type))
        values += record.values(row.tag, level);
    return values.isEmpty() ? QJsonValue() : QJsonValue(values.join(QStringLiteral(", ")));
}

QJsonValue readVariable(const TaggedRecord& record, const VariableRow& row, const QString& type)
{
    switch (row.shape) {
    case Shape::Text: {
        const QString value = firstValue(record, row, type, row.tag);
        return value.isEmpty() ? QJsonValue() : QJsonValue(value);
    }
    case Shape::Title:
        return readTitle(record, row, type);
    case Shape::Names: {
        // A degree grantor is an institution: CSL holds it as the publisher's text.
        const QJsonValue names = readNames(record, row, type);
        if (row.csl != u"publisher" || names.isNull())
            return names;
        // Only the first grantor is used, because the publisher is a single text. family is the
        // fallback for a name stored without ":ASIS" or ":CORP".
        const QJsonObject first = names.toArray().first().toObject();
        return first.value(QLatin1StringView("literal"))
            .toString(first.value(QLatin1StringView("family")).toString());
    }
    case Shape::Date:
        return readDate(record, row, type);
    case Shape::IsoDate: {
        const auto date = cslDateOf(firstValue(record, row, type, row.tag));
        return date ? QJsonValue(*date) : QJsonValue();
    }
    case Shape::Pages:
        return readPages(record, row, type);
    case Shape::List:
        return readList(record, row, type);
    }
    return {};
}

}  // namespace

QJsonObject itemFromRecord(const TaggedRecord& record)
{
    return itemFromRecord(record, cslTypeOf(record));
}

// With the type given, the record's hints no longer decide the levels or the fixes after the loop.
// The one hint still read is the genre of a thesis.
QJsonObject itemFromRecord(const TaggedRecord& record, const QString& type)
{
    QJsonObject item;
    item.insert(QLatin1StringView("type"), type);
    for (const VariableRow& row : variableRows()) {
        const QString key = row.csl.toString();
        // Rows that share a variable are tried in table order, and a later one is skipped once an
        // earlier one has given a value.
        if (item.contains(key))
            continue;
        const QJsonValue value = readVariable(record, row, type);
        if (!value.isNull() && !value.isUndefined())
            item.insert(key, value);
    }
    // A container's short title stands in for a missing full one (RIS's T2 of a journal).
    const QLatin1StringView container("container-title");
    const QLatin1StringView containerShort("container-title-short");
    // Runs after the loop, when it is certain that no row gave a full title; the short key is
    // removed as its text moves.
    if (!item.contains(container) && item.contains(containerShort))
        item.insert(container, item.take(containerShort));
    // The number of a work in a serial is its issue (BibLaTeX's reader says "number").
    const QLatin1StringView issue("issue");
    const QLatin1StringView number("number");
    // For an article-journal with NUMBER 4 and no ISSUE, the item gets issue "4" and loses number.
    // If both are present, both stay, and other types keep their number.
    if (serialHost(type) && !item.contains(issue) && item.contains(number))
        item.insert(issue, item.take(number));
    if (type == u"thesis") {
        const bool masters = record.has(u"GENRE:BIBUTILS", u"Masters thesis", Level::Main);
        const bool doctoral = record.has(u"GENRE:BIBUTILS", u"Ph.D. thesis", Level::Main);
        // A thesis with neither hint gets no genre, and if both are present the master's one wins.
        if (masters || doctoral)
            item.insert(QLatin1StringView("genre"),
                        masters ? QStringLiteral("Master's thesis") : QStringLiteral("PhD thesis"));
    }
    return item;
}

bool hasContent(const QJsonObject& item)
{
    // The type is inserted into every item, so the keys have to be looked at one by one; a single
    // other key is enough.
    for (auto it = item.begin(); it != item.end(); ++it) {
        if (it.key() != u"id" && it.key() != u"type")
            return true;
    }
    return false;
}

}  // namespace quillmere::interchange
