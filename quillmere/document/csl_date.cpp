/*
 * Converts a date between the three texts a source's fields hold and the CSL date object, in both
 * directions. cslDate() reads the texts through wholeNumber() and monthNumber() and gives numeric
 * date-parts only when the given texts all pass; one that fails sends the whole date to
 * literalOf(). dateFields() goes back and turns month numbers into names, so "Mar." returns as
 * "March". The functions share only the constant month table and keep no state between calls.
 */
#include "csl_date.h"

#include <QJsonArray>

namespace quillmere {
namespace {

constexpr QStringView kMonths[] = {u"January",   u"February", u"March",    u"April",
                                   u"May",       u"June",     u"July",     u"August",
                                   u"September", u"October",  u"November", u"December"};

// A whole number in min..max written with ASCII digits alone (and a minus for a year).
std::optional<int> wholeNumber(QStringView text, int min, int max)
{
    // The minus is set aside for the digit check alone; toInt() below reads the sign too. A
    // negative month or day then fails on its minimum of 1.
    const QStringView digits = text.startsWith(u'-') ? text.mid(1) : text;
    // Five digits at most keep the value within 99999, so toInt() cannot overflow; a lone "-"
    // leaves no digits and is refused.
    if (digits.isEmpty() || digits.size() > 5)
        return std::nullopt;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const int value = text.toInt();
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

// "2004" and "Spring" without a day give "2004, Spring"; "March" and "5" without a year give
// "March 5".
QString literalOf(const DateFields& fields)
{
    QString monthDay = fields.month;
    if (!fields.day.isEmpty())
        monthDay += (monthDay.isEmpty() ? QString() : QStringLiteral(" ")) + fields.day;
    if (fields.year.isEmpty())
        return monthDay;
    return monthDay.isEmpty() ? fields.year : fields.year + QStringLiteral(", ") + monthDay;
}

// A date-part may be written as a number or as a string of digits.
QString partText(const QJsonValue& part)
{
    if (part.isDouble())
        return QString::number(part.toInteger());
    return part.toString();
}

}  // namespace

std::optional<int> monthNumber(QStringView text)
{
    if (const auto number = wholeNumber(text, 1, 12))
        return number;
    const bool withPoint = text.endsWith(u'.');
    const QStringView word = withPoint ? text.chopped(1) : text;
    for (int i = 0; i < 12; ++i) {
        const QStringView name = kMonths[i];
        // A point may follow an abbreviation only: "Mar." is 3, while "March." and "Sept" match
        // nothing.
        const bool full = !withPoint && word.compare(name, Qt::CaseInsensitive) == 0;
        const bool abbreviation =
            word.size() == 3 && word.compare(name.left(3), Qt::CaseInsensitive) == 0;
        if (full || abbreviation)
            return i + 1;
    }
    return std::nullopt;
}

QString monthName(int month)
{
    return month >= 1 && month <= 12 ? kMonths[month - 1].toString() : QString();
}

std::optional<QJsonObject> cslDate(const DateFields& fields)
{
    if (fields.year.isEmpty() && fields.month.isEmpty() && fields.day.isEmpty())
        return std::nullopt;
    const auto year = wholeNumber(fields.year, -9999, 9999);
    // 0 marks a month or day left empty. It cannot be confused with a typed 0, which is below the
    // minimum of 1 and fails.
    const auto month = fields.month.isEmpty() ? std::optional<int>(0) : monthNumber(fields.month);
    const auto day = fields.day.isEmpty() ? std::optional<int>(0) : wholeNumber(fields.day, 1, 31);
    const bool parsed = year && month && day;
    if (!parsed || (*month == 0 && *day != 0))  // a day without a month is no date either
        return QJsonObject{{QStringLiteral("literal"), literalOf(fields)}};
    QJsonArray parts{*year};
    if (*month)
        parts.append(*month);
    if (*day)
        parts.append(*day);
    // The parts go inside the list of dates as its one element: braces around a lone
    // QJsonArray copy it instead under clang, which left every date flat.
    return QJsonObject{{QStringLiteral("date-parts"), QJsonArray{QJsonValue(parts)}}};
}

DateFields dateFields(const QJsonValue& cslDate)
{
    const QJsonObject date = cslDate.toObject();
    // A missing or mistyped step gives an empty array instead of an error, so one check covers
    // them all. Of a range of dates only the first is read.
    const QJsonArray parts = date.value(QStringLiteral("date-parts")).toArray().at(0).toArray();
    if (parts.isEmpty()) {
        const QJsonValue literal = date.value(QStringLiteral("literal"));
        return {literal.isString() ? literal.toString()
                                   : date.value(QStringLiteral("raw")).toString(),
                {},
                {}};
    }
    DateFields fields{partText(parts.at(0)), {}, {}};
    if (parts.size() > 1) {
        const QString month = partText(parts.at(1));
        const auto number = monthNumber(month);
        // A month such as 21 or "Spring" has no number in 1..12 and is shown as it stands.
        fields.month = number ? monthName(*number) : month;
    }
    if (parts.size() > 2)
        fields.day = partText(parts.at(2));
    return fields;
}

}  // namespace quillmere
