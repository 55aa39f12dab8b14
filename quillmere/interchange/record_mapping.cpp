/*
 * Both directions walk kVariables row by row: the row's shape picks the conversion, and levelOf
 * picks the place in the record from the work's type. Reading settles the type first, fills the
 * item from the rows and then patches the container title and the genre. Writing adds the type
 * hints first and then at most one row per CSL variable. Dates, names and types are converted by
 * helpers from the other headers, so this code decides mainly which tag, which level and which row
 * wins.
 */
#include "record_mapping.h"

#include "record_dates.h"
#include "record_names.h"
#include "record_types.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QStringList>

namespace quillmere::interchange {
namespace {

using enum Level;

// How a CSL variable travels in a record.
enum class Shape {
    Text,       // one tag, one value
    Title,      // TITLE with its SUBTITLE, joined by ": "
    Names,      // tag, tag:ASIS and tag:CORP, each a person or an organisation
    Date,       // tag:YEAR, tag:MONTH, tag:DAY
    IsoDate,    // one text, "2021-02-03"
    Pages,      // PAGES:START and PAGES:STOP, "100-120"
    List,       // the tag once per entry, CSL's comma-separated text
};

struct VariableRow {
    QStringView csl;
    Shape shape;
    QStringView tag;
    Level level;
    // This affects reading only; writing always goes by levelOf. The TITLE rows need false, since
    // the level is all that tells title, container-title and collection-title apart.
    bool anyLevel;     // read from whichever level holds it: readers disagree on where
};

// Every fact once. Where two rows give the same CSL variable, the first that finds a value
// wins on reading; only the first is written.
// clang-format off
constexpr VariableRow kVariables[] = {
    {u"id",                    Shape::Text,    u"REFNUM",        Main,   false},
    {u"title",                 Shape::Title,   u"TITLE",         Main,   false},
    {u"title-short",           Shape::Text,    u"SHORTTITLE",    Main,   false},
    {u"container-title",       Shape::Title,   u"TITLE",         Host,   false},
    {u"container-title-short", Shape::Text,    u"SHORTTITLE",    Host,   false},
    {u"collection-title",      Shape::Title,   u"TITLE",         Series, false},
    {u"author",                Shape::Names,   u"AUTHOR",        Main,   true},
    {u"editor",                Shape::Names,   u"EDITOR",        Main,   true},
    {u"translator",            Shape::Names,   u"TRANSLATOR",    Main,   true},
    {u"issued",                Shape::Date,    u"DATE",          Main,   true},
    {u"issued",                Shape::Date,    u"PARTDATE",      Main,   true},
    {u"accessed",              Shape::IsoDate, u"URLDATE",       Main,   true},
    {u"volume",                Shape::Text,    u"VOLUME",        Main,   true},
    {u"issue",                 Shape::Text,    u"ISSUE",         Main,   true},
    {u"number",                Shape::Text,    u"NUMBER",        Main,   true},
    {u"page",                  Shape::Pages,   u"PAGES",         Main,   true},
    {u"number-of-pages",       Shape::Text,    u"PAGES:TOTAL",   Main,   true},
    {u"edition",               Shape::Text,    u"EDITION",       Main,   true},
    {u"publisher",             Shape::Text,    u"PUBLISHER",     Main,   true},
    {u"publisher",             Shape::Names,   u"DEGREEGRANTOR", Main,   true},
    {u"publisher-place",       Shape::Text,    u"ADDRESS",       Main,   true},
    {u"DOI",                   Shape::Text,    u"DOI",           Main,   true},
    {u"ISBN",                  Shape::Text,    u"ISBN",          Main,   true},
    {u"ISSN",                  Shape::Text,    u"ISSN",          Main,   true},
    {u"PMID",                  Shape::Text,    u"PMID",          Main,   true},
    {u"PMCID",                 Shape::Text,    u"PMC",           Main,   true},
    {u"URL",                   Shape::Text,    u"URL",           Main,   true},
    {u"abstract",              Shape::Text,    u"ABSTRACT",      Main,   true},
    {u"note",                  Shape::Text,    u"NOTES",         Main,   true},
    {u"language",              Shape::Text,    u"LANGUAGE",      Main,   true},
    {u"keyword",               Shape::List,    u"KEYWORD",       Main,   true},
};
// clang-format on

constexpr bool everyRowNamesBoth()
{
    // Runs while compiling, so a row with a blank variable or tag stops the build instead of
    // silently reading and writing nothing useful.
    for (const VariableRow& row : kVariables) {
        if (row.tag.isEmpty() || row.csl.isEmpty())
            return false;
    }
    return true;
}
static_assert(everyRowNamesBoth(), "a row joins a CSL variable to a tag");

constexpr QStringView kAsIs = u":ASIS";
constexpr QStringView kCorporate = u":CORP";
const QString kSubtitle = QStringLiteral("SUBTITLE");

// The suffix brings its own colon: PAGES with ":START" gives "PAGES:START".
QString suffixed(QStringView tag, QStringView suffix) { return tag.toString().append(suffix); }

// A part (an article, a chapter) sits in a host that may belong to a series; a work of its
// own (a book, a report) has its series where a part has its host. Nothing is a host then.
std::optional<Level> levelOf(const VariableRow& row, const QString& type)
{
    // This comes before the Main test because the editor row says Main, yet the editor of a
    // chapter edits the book around it. An article-journal has no edited host, so its editor stays
    // at Main.
    if (row.csl == u"editor" && editedHost(type))
        return Host;
    if (row.level == Main || isPart(type))
        return row.level;
    // For a book, collection-title therefore goes to Host, and container-title, the only other
    // kind of row left here, has no place at all.
    if (row.level == Series)
        return Host;
    return std::nullopt;
}

QList<Level> levelsToRead(const VariableRow& row, const QString& type)
{
    // The order matters to callers that stop at the first level with a value: the work itself is
    // asked before its host, and the host before the series.
    if (row.anyLevel)
        return {Main, Host, Series};
    if (const auto level = levelOf(row, type))
        return {*level};
    return {};
}

// --- reading ---

QJsonValue readTitle(const TaggedRecord& record, const VariableRow& row, const QString& type)
{
    // Title and subtitle are taken from the same level, so a chapter never gets the subtitle of
    // its book.
    const auto level = levelOf(row, type);
    if (!level)
        return {};
    const QString title = record.value(row.tag, *level).simplified();
    const QString subtitle = record.value(kSubtitle, *level).simplified();
    if (title.isEmpty())
        return subtitle.isEmpty() ? QJsonValue() : QJsonValue(subtitle);
    if (subtitle.isEmpty())
        return title;
    // A title that already ends in a mark gets only a space: "Who Knows?" and "A History" give
    // "Who Knows? A History", where "Birds" and "A History" give "Birds: A History".
    const bool punctuated = title.endsWith(u':') || title.endsWith(u'?') || title.endsWith(u'!');
    return title + (punctuated ? QStringLiteral(" ") : QStringLiteral(": ")) + subtitle;
}

QJsonValue readNames(const TaggedRecord& record, const VariableRow& row, const QString& type)
{
    QJsonArray names;
    for (const Level level : levelsToRead(row, type)) {
        // Going through the fields in record order, rather than tag by tag, keeps persons and
        // organisations in the sequence in which they were listed.
        for (const TaggedField& field : record.fields()) {
            if (field.level != level)
                continue;
            if (field.tag == row.tag)
                names.append(cslNameOf({field.value, false}));
            else if (field.tag == suffixed(row.tag, kAsIs)
                     || field.tag == suffixed(row.tag, kCorporate))
                names.append(cslNameOf({field.value, true}));
        }
        // Levels are not merged: once the work has authors of its own, those of its host are left
        // out.
        if (!names.isEmpty())
            break;
    }
    return names.isEmpty() ? QJsonValue() : QJsonValue(names);
}

QJsonValue readDate(const TaggedRecord& record, const VariableRow& row, const QString& type)
{
    for (const Level level : levelsToRead(row, type)) {
        // All three parts come from one level, so the year of an article is never completed with
        // the month of its host. A level without a year gives no date and the next one is tried,
        // even if it has a month.
        const DateTexts texts{record.value(suffixed(row.tag, u":YEAR"), level),
                              record.value(suffixed(row.tag, u":MONTH"), level),
                              record.value(suffixed(row.tag, u":DAY"), level)};
        if (const auto date = cslDateOf(texts))
            return *date;
    }
    return {};
}

QString firstValue(const TaggedRecord& record, const VariableRow& row, const QString& type,
                   QStringView tag)
{
    for (const Level level : levelsToRead(row, type)) {
        // Simplifying comes before the test, so a value of nothing but spaces does not hide a real
        // one at a later level.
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
    // One page is written once: start 7 and stop 7 give "7". A lone start or a lone stop stands
    // for the whole, and with neither there is no value.
    if (start.isEmpty() || stop.isEmpty() || start == stop)
        return start.isEmpty() ? (stop.isEmpty() ? QJsonValue() : QJsonValue(stop))
                               : QJsonValue(start);
    return start + u'-' + stop;
}

QJsonValue readList(const TaggedRecord& record, const VariableRow& row, const QString& type)
{
    QStringList values;
    // Unlike names and single texts, entries from every level read are gathered, the work's own
    // first.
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
        // A null result was returned above, so there is at least one name to take. An organisation
        // has its text under literal; a grantor stored under the plain tag was parsed as a person
        // and has it under family.
        const QJsonObject first = names.toArray().first().toObject();
        return first.value(QLatin1StringView("literal")).toString(
            first.value(QLatin1StringView("family")).toString());
    }
    case Shape::Date:
        return readDate(record, row, type);
    case Shape::IsoDate: {
        // Text that is not an ISO date still gives a value, as a literal; only blank text gives
        // none.
        const auto date = cslDateOf(firstValue(record, row, type, row.tag));
        return date ? QJsonValue(*date) : QJsonValue();
    }
    case Shape::Pages:
        return readPages(record, row, type);
    case Shape::List:
        return readList(record, row, type);
    }
    // Every Shape returns inside the switch; this line covers a value outside the enumeration.
    return {};
}

// --- writing ---

QString text(const QJsonValue& value)
{
    // CSL-JSON may give a volume as 12 or as "12", and both come out as the same text. Arrays,
    // objects and booleans give an empty one.
    return value.isString() || value.isDouble() ? value.toVariant().toString().simplified()
                                                : QString();
}

// The library's readers give months and days as two digits; its writers expect them so.
QString twoDigits(const QString& number)
{
    // Only a single digit is padded: "3" becomes "03", while "12", a word or an empty text stays
    // as it is.
    return number.size() == 1 && number.front().isDigit() ? u'0' + number : number;
}

void writeNames(const QJsonValue& value, QStringView tag, Level level, TaggedRecord& record)
{
    for (const QJsonValue& name : value.toArray()) {
        // A name with no usable part gives nothing and is skipped. Organisations are written under
        // ":ASIS" only, although reading accepts ":CORP" as well.
        const auto tagged = taggedNameOf(name.toObject());
        if (tagged)
            record.add(tagged->literal ? suffixed(tag, kAsIs) : tag.toString(), tagged->value,
                       level);
    }
}

void writePages(const QString& pages, QStringView tag, Level level, TaggedRecord& record)
{
    // A run of hyphens or of en and em dashes counts as one separator together with the spaces
    // around it, so "100--120" and "100 – 120" both split into 100 and 120.
    static const QRegularExpression dash(QStringLiteral("\\s*[-\u2013\u2014]+\\s*"));
    const QStringList parts = pages.split(dash, Qt::SkipEmptyParts);
    record.add(suffixed(tag, u":START"), parts.value(0), level);
    // The last part is the stop, whatever lies between: "12-15-20" gives START 12 and STOP 20. A
    // single page gets no STOP, which readPages turns back into that page alone.
    if (parts.size() > 1)
        record.add(suffixed(tag, u":STOP"), parts.value(parts.size() - 1), level);
}

void writeVariable(const QJsonValue& value, const VariableRow& row, const QString& type,
                   TaggedRecord& record)
{
    // Having no level means that this type has no place for the variable, such as the
    // container-title of a book, and nothing is written.
    const auto where = levelOf(row, type);
    if (!where)
        return;
    const Level level = *where;
    switch (row.shape) {
    case Shape::Text:
    case Shape::Title:
        // A title is written whole, with any subtitle still in it. Reading it back finds no
        // SUBTITLE and returns the same text.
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
        // For a literal date the year holds the entire text, for example "Spring 2020", and month
        // and day are empty.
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
        // Semicolons separate entries as well as commas, so "birds, nests; eggs" gives three
        // fields, while readList joins them again with commas only.
        for (const QString& entry : text(value).split(QRegularExpression(QStringLiteral("[,;]"))))
            record.add(row.tag, entry.trimmed(), level);
        return;
    }
}

bool writtenBefore(const VariableRow& row)
{
    for (const VariableRow& earlier : kVariables) {
        // Rows are compared by address, so the argument must be a reference into kVariables. A
        // copy would never match here and would be reported as written before, even for the first
        // row of its variable.
        if (&earlier == &row)
            return false;
        if (earlier.csl == row.csl)
            return true;
    }
    return false;
}

}  // namespace

QJsonObject itemFromRecord(const TaggedRecord& record)
{
    QJsonObject item;
    // The type has to be known before the rows are read, since levelOf and levelsToRead depend on
    // it.
    const QString type = cslTypeOf(record);
    item.insert(QLatin1StringView("type"), type);
    for (const VariableRow& row : kVariables) {
        const QString key = row.csl.toString();
        // This is what lets the first row with a value win: PARTDATE is looked at only if DATE
        // gave no issued date, and DEGREEGRANTOR only if PUBLISHER gave nothing.
        if (item.contains(key))
            continue;
        const QJsonValue value = readVariable(record, row, type);
        if (!value.isNull() && !value.isUndefined())
            item.insert(key, value);
    }
    // A container's short title stands in for a missing full one (RIS's T2 of a journal).
    const QLatin1StringView container("container-title");
    const QLatin1StringView containerShort("container-title-short");
    // Has to wait until the loop has tried both variables. take removes the short title, so the
    // same text does not appear under two keys.
    if (!item.contains(container) && item.contains(containerShort))
        item.insert(container, item.take(containerShort));
    if (type == u"thesis" && record.has(u"GENRE:BIBUTILS", u"Masters thesis", Main))
        item.insert(QLatin1StringView("genre"), QStringLiteral("Master's thesis"));
    else if (type == u"thesis" && record.has(u"GENRE:BIBUTILS", u"Ph.D. thesis", Main))
        item.insert(QLatin1StringView("genre"), QStringLiteral("PhD thesis"));
    return item;
}

TaggedRecord recordFromItem(const QJsonObject& item)
{
    TaggedRecord record;
    const QString type = item.value(QLatin1StringView("type")).toString();
    // The genre is passed along because a thesis is marked as a master's or a doctoral one by it;
    // without "master" in the genre it is written as a doctoral one.
    addTypeHints(type, item.value(QLatin1StringView("genre")).toString(), record);
    for (const VariableRow& row : kVariables) {
        // Without this the second issued row would write the same date again under PARTDATE.
        if (writtenBefore(row))
            continue;
        const QJsonValue value = item.value(row.csl.toString());
        if (value.isUndefined() || value.isNull())
            continue;
        // A thesis names the institution that granted the degree, not a publisher.
        if (row.csl == u"publisher" && type == u"thesis") {
            // ":ASIS" keeps the name in one piece, so that reading finds it as a literal and
            // returns it as the publisher.
            record.add(u"DEGREEGRANTOR:ASIS", text(value));
            continue;
        }
        writeVariable(value, row, type, record);
    }
    return record;
}

bool hasContent(const QJsonObject& item)
{
    // Every item read from a record has at least a type, so testing for an empty object would not
    // find the works that say nothing.
    for (auto it = item.begin(); it != item.end(); ++it) {
        if (it.key() != u"id" && it.key() != u"type")
            return true;
    }
    return false;
}

}  // namespace quillmere::interchange
