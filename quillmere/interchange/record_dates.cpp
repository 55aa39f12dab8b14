/*
 * Turns year, month and day texts into CSL dates and back. A single text is split by an ISO
 * pattern first and then passes the same checks as three separate texts. What does not parse is
 * kept as a literal, so cslDateOf gives nothing only when the year or the text is blank.
 * dateTextsOf goes the other way, and isoText joins its result into one text.
 */
#include "record_dates.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace quillmere::interchange {
namespace {

constexpr std::array<QStringView, 12> kMonths = {u"jan", u"feb", u"mar", u"apr", u"may", u"jun",
                                                 u"jul", u"aug", u"sep", u"oct", u"nov", u"dec"};

std::optional<int> number(const QString& text, int low, int high)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// A number is tried first, then the first three letters in any case: "Sept." gives 9, while "13"
// and "Spring" give nothing.
std::optional<int> monthOf(const QString& text)
{
    if (const auto month = number(text, 1, 12))
        return month;
    const QString lower = text.trimmed().toLower();
    for (int i = 0; i < int(kMonths.size()); ++i) {
        if (lower.size() >= 3 && lower.startsWith(kMonths[i]))
            return i + 1;
    }
    return std::nullopt;
}

QJsonObject literal(const QString& text)
{
    return QJsonObject{{QLatin1StringView("literal"), text}};
}

}  // namespace

std::optional<QJsonObject> cslDateOf(const DateTexts& date)
{
    if (date.year.trimmed().isEmpty())
        return std::nullopt;
    const auto year = number(date.year, -9999, 9999);
    const auto month = monthOf(date.month);
    const auto day = number(date.day, 1, 31);
    const bool monthFits = date.month.trimmed().isEmpty() || month;
    // A day needs a month because date-parts are told apart by position: 2020 with day 5 alone
    // would read as May. It becomes the literal "2020 5".
    const bool dayFits = date.day.trimmed().isEmpty() || (day && month);
    if (!year || !monthFits || !dayFits) {
        QStringList texts{date.year.trimmed(), date.month.trimmed(), date.day.trimmed()};
        texts.removeAll(QString());
        return literal(texts.join(u' '));
    }
    QJsonArray parts{*year};
    if (month)
        parts.append(*month);
    if (day)
        parts.append(*day);
    // The parts go inside the list of dates as its one element: braces around a lone
    // QJsonArray copy it instead under clang, which left every date flat.
    return QJsonObject{{QLatin1StringView("date-parts"), QJsonArray{QJsonValue(parts)}}};
}

std::optional<QJsonObject> cslDateOf(const QString& text)
{
    static const QRegularExpression iso(
        QStringLiteral(R"(^(\d{4})(?:[-/](\d{1,2}))?(?:[-/](\d{1,2}))?/?$)"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QRegularExpressionMatch match = iso.match(trimmed);
    if (!match.hasMatch())
        return literal(trimmed);
    return cslDateOf(DateTexts{match.captured(1), match.captured(2), match.captured(3)});
}

std::optional<DateTexts> dateTextsOf(const QJsonValue& cslDate)
{
    const QJsonObject date = cslDate.toObject();
    // A missing key or an empty list gives an empty array here. Of a range, only the first date is
    // used.
    const QJsonArray first = date.value(QLatin1StringView("date-parts")).toArray().at(0).toArray();
    if (!first.isEmpty()) {
        DateTexts texts;
        QString* targets[] = {&texts.year, &texts.month, &texts.day};
        for (qsizetype i = 0; i < first.size() && i < 3; ++i)
            *targets[i] = first.at(i).toVariant().toString();
        if (!texts.year.isEmpty())
            return texts;
    }
    for (const char* key : {"raw", "literal"}) {
        const QString text = date.value(QLatin1StringView(key)).toString().trimmed();
        if (text.isEmpty())
            continue;
        const auto parsed = cslDateOf(text);
        // The parsed date has a numeric year, so this call returns from the date-parts branch
        // above. "2021-02-03" comes back as 2021, 2 and 3, without leading zeros.
        if (parsed && parsed->contains(QLatin1StringView("date-parts")))
            return dateTextsOf(*parsed);
        return DateTexts{text, {}, {}};
    }
    return std::nullopt;
}

QString isoText(const DateTexts& date)
{
    QString text = date.year;
    // Stopping at the first empty part keeps a day out of the month's place.
    for (const QString& part : {date.month, date.day}) {
        if (part.isEmpty())
            break;
        text += u'-' + part.rightJustified(2, u'0');
    }
    return text;
}

}  // namespace quillmere::interchange
