/*
 * Turns one CSL-JSON item into a tagged record. recordFromItem adds the type hints, then walks the
 * variable table and hands the item's values to writeVariable, which asks levelOf for the level
 * and splits the value by the row's shape. Empty texts can be passed on freely, because
 * TaggedRecord::add drops them. The item's type is carried along since it decides levels, the date
 * tag and how a publisher is written.
 */
#include "record_mapping.h"

#include "record_dates.h"
#include "record_names.h"
#include "record_types.h"
#include "record_variables.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QStringList>

namespace quillmere::interchange {
namespace {

using enum Level;

// Numbers count as text, so a volume given as 12 becomes "12"; any other JSON type gives an empty
// string. simplified() also turns line breaks and runs of spaces into single spaces.
QString text(const QJsonValue& value)
{
    return value.isString() || value.isDouble() ? value.toVariant().toString().simplified()
                                                : QString();
}

// The library's readers give months and days as two digits; its writers expect them so.
QString twoDigits(const QString& number)
{
    return number.size() == 1 && number.front().isDigit() ? u'0' + number : number;
}

void writeNames(const QJsonValue& value, QStringView tag, Level level, TaggedRecord& record)
{
    // toArray() gives an empty array for a value of another type, so nothing is written then.
    for (const QJsonValue& name : value.toArray()) {
        const auto tagged = taggedNameOf(name.toObject());
        if (tagged)
            record.add(tagged->literal ? suffixed(tag, kAsIs) : tag.toString(), tagged->value,
                       level);
    }
}

void writePages(const QString& pages, QStringView tag, Level level, TaggedRecord& record)
{
    // A run of hyphens, en dashes or em dashes is one separator together with the spaces around
    // it, so "100--120" and "100 - 120" both split into 100 and 120.
    static const QRegularExpression dash(QStringLiteral("\\s*[-\u2013\u2014]+\\s*"));
    const QStringList parts = pages.split(dash, Qt::SkipEmptyParts);
    // value(0) gives an empty string when there are no parts, where indexing would go out of
    // bounds.
    record.add(suffixed(tag, u":START"), parts.value(0), level);
    // The last part is the stop: "1-5-9" gives 1 and 9, and a single page gets no STOP.
    if (parts.size() > 1)
        record.add(suffixed(tag, u":STOP"), parts.value(parts.size() - 1), level);
}

void writeVariable(const QJsonValue& value, const VariableRow& row, const QString& type,
                   TaggedRecord& record)
{
    const auto where = levelOf(row, type);
    if (!where)
        return;
    const Level level = *where;
    switch (row.shape) {
    case Shape::Text:
    case Shape::Title:
        record.add(row.tag, text(value), level);
        return;
    case Shape::Names:
        writeNames(value, row.tag, level, record);
        return;
    case Shape::Date: {
        const auto date = dateTextsOf(value);
        if (!date)
            return;
        // Works in a serial are dated by their part, as the library's readers date them.
        const QString tag = serialHost(type) ? QStringLiteral("PARTDATE") : row.tag.toString();
        // An empty month or day leaves no field, as twoDigits passes an empty text through and add
        // drops it.
        record.add(tag + QStringLiteral(":YEAR"), date->year, level);
        record.add(tag + QStringLiteral(":MONTH"), twoDigits(date->month), level);
        record.add(tag + QStringLiteral(":DAY"), twoDigits(date->day), level);
        return;
    }
    case Shape::IsoDate:
        if (const auto date = dateTextsOf(value))
            record.add(row.tag, isoText(*date), level);
        return;
    case Shape::Pages:
        writePages(text(value), row.tag, level, record);
        return;
    case Shape::List:
        // Semicolons separate entries as well as commas: "a, b; c" gives three, and the empty
        // piece after a trailing comma is dropped by add.
        for (const QString& entry : text(value).split(QRegularExpression(QStringLiteral("[,;]"))))
            record.add(row.tag, entry.trimmed(), level);
        return;
    }
}

// Compares addresses to know when the walk has reached `row` itself, so `row` must be a reference
// into variableRows(). A copy would match its own original by name and be taken for a row already
// written.
bool writtenBefore(const VariableRow& row)
{
    for (const VariableRow& earlier : variableRows()) {
        if (&earlier == &row)
            return false;
        if (earlier.csl == row.csl)
            return true;
    }
    return false;
}

}  // namespace

TaggedRecord recordFromItem(const QJsonObject& item)
{
    TaggedRecord record;
    const QString type = item.value(QLatin1StringView("type")).toString();
    addTypeHints(type, item.value(QLatin1StringView("genre")).toString(), record);
    for (const VariableRow& row : variableRows()) {
        // This leaves `issued` to its DATE row alone; writeVariable switches to PARTDATE for
        // serials.
        if (writtenBefore(row))
            continue;
        const QJsonValue value = item.value(row.csl.toString());
        if (value.isUndefined() || value.isNull())
            continue;
        // A thesis names the institution that granted the degree, not a publisher.
        if (row.csl == u"publisher" && type == u"thesis") {
            record.add(u"DEGREEGRANTOR:ASIS", text(value));
            continue;
        }
        writeVariable(value, row, type, record);
    }
    return record;
}

}  // namespace quillmere::interchange
