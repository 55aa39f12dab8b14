#include "typed_date.h"

#include "csl_date.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <tuple>

namespace quillmere {
namespace {

const QString kParts = QStringLiteral("date-parts");
const QString kSeason = QStringLiteral("season");
const QString kCirca = QStringLiteral("circa");
const QString kLiteral = QStringLiteral("literal");

constexpr std::array<QStringView, 4> kSeasons = {u"Spring", u"Summer", u"Autumn", u"Winter"};

// One end of a date; 0 for a part not given.
struct Point {
    int year = 0;
    int month = 0;
    int day = 0;
    int season = 0;

    auto order() const { return std::tuple(year, month, day); }
};

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysIn(int month, int year)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

bool isValid(const Point& p)
{
    if (p.year < 1 || p.year > 9999 || p.month < 0 || p.month > 12)
        return false;
    if (p.day != 0 && (p.month == 0 || p.day < 1 || p.day > daysIn(p.month, p.year)))
        return false;
    return !(p.season != 0 && (p.month != 0 || p.day != 0));
}

int seasonNumber(QStringView word)
{
    if (word.compare(u"fall", Qt::CaseInsensitive) == 0)
        return 3;
    for (std::size_t i = 0; i < kSeasons.size(); ++i) {
        if (word.compare(kSeasons[i], Qt::CaseInsensitive) == 0)
            return int(i) + 1;
    }
    return 0;
}

// A year of three or four digits; shorter numbers are more likely days.
std::optional<int> yearOf(const QString& word)
{
    static const QRegularExpression year(QStringLiteral("^\\d{3,4}$"));
    return year.match(word).hasMatch() ? std::optional(word.toInt()) : std::nullopt;
}

// "14", "14th", "1st".
std::optional<int> dayOf(const QString& word)
{
    static const QRegularExpression day(QStringLiteral("^(\\d{1,2})(st|nd|rd|th)?$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = day.match(word);
    return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
}

// "2019", "2019-03", "2019-03-14".
std::optional<Point> isoPoint(const QString& text)
{
    static const QRegularExpression iso(
        QStringLiteral("^(\\d{3,4})(?:-(\\d{1,2})(?:-(\\d{1,2}))?)?$"));
    const QRegularExpressionMatch match = iso.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // "2019-00" names no month; it is no date rather than the year alone.
    for (int part : {2, 3}) {
        if (match.hasCaptured(part) && match.captured(part).toInt() == 0)
            return std::nullopt;
    }
    return Point{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

// A date in words, in any usual order: "14 March 2019", "March 14, 2019", "Mar. 2019",
// "Spring 2004", "2019 March 14". Each part may be given once; a day goes only with a month.
std::optional<Point> wordPoint(const QString& text)
{
    static const QRegularExpression gaps(QStringLiteral("[\\s,]+"));
    Point point;
    for (const QString& word : text.split(gaps, Qt::SkipEmptyParts)) {
        if (const auto year = yearOf(word); year && point.year == 0) {
            point.year = *year;
        } else if (const auto day = dayOf(word); day && point.day == 0) {
            point.day = *day;
        } else if (const auto month = monthNumber(word);
                   month && !dayOf(word) && point.month == 0) {
            point.month = *month;
        } else if (const int season = seasonNumber(word); season && point.season == 0) {
            point.season = season;
        } else {
            return std::nullopt;
        }
    }
    return point;
}

std::optional<Point> pointOf(const QString& text)
{
    if (auto point = isoPoint(text))
        return point;
    return wordPoint(text);
}

// The two ends of a range typed with a slash, a dash or a spaced hyphen: "1998/2001",
// "1998–2001", "1998-2001", "March – May 2019". Nothing for a text with no single separator.
std::optional<std::pair<QString, QString>> rangeEnds(const QString& text)
{
    static const QRegularExpression separators[] = {
        QRegularExpression(QStringLiteral("\\s*[\u2013\u2014]\\s*")),
        QRegularExpression(QStringLiteral("\\s*/\\s*")),
        QRegularExpression(QStringLiteral("\\s+-\\s+")),
        QRegularExpression(QStringLiteral("(?<=^\\d{4})-(?=\\d{4}$)")),
    };
    for (const QRegularExpression& separator : separators) {
        const QStringList ends = text.split(separator);
        if (ends.size() == 2)
            return std::pair(ends[0], ends[1]);
        if (ends.size() > 2)
            return std::nullopt;
    }
    return std::nullopt;
}

// A range's start may leave out what its end gives: "12–14 May 2019", "March–May 2019". It
// comes before the end.
std::optional<Point> startOf(Point start, const Point& end)
{
    if (start.year == 0) {
        start.year = end.year;
        if (start.month == 0 && start.day != 0)
            start.month = end.month;
    }
    if (!isValid(start) || start.order() >= end.order())
        return std::nullopt;
    return start;
}

QJsonArray partsOf(const Point& p)
{
    QJsonArray parts{p.year};
    if (p.month != 0)
        parts.append(p.month);
    if (p.day != 0)
        parts.append(p.day);
    return parts;
}

// The date-parts of a text without its circa; nothing when it reads as no date.
std::optional<QJsonObject> readPoints(const QString& text)
{
    std::optional<Point> start;
    std::optional<Point> end;
    if (const auto ends = rangeEnds(text)) {
        end = pointOf(ends->second);
        start = pointOf(ends->first);
        // A range of seasons has no form in a date: only a single season does.
        if (!end || !start || !isValid(*end) || end->season != 0 || start->season != 0)
            return std::nullopt;
        start = startOf(*start, *end);
        if (!start)
            return std::nullopt;
    } else {
        start = pointOf(text);
        if (!start || !isValid(*start))
            return std::nullopt;
    }
    // Braces around a lone QJsonArray would copy it under clang: the start goes in as a value.
    QJsonArray parts{QJsonValue(partsOf(*start))};
    if (end)
        parts.append(partsOf(*end));
    QJsonObject date{{kParts, parts}};
    if (start->season != 0)
        date.insert(kSeason, start->season);
    return date;
}

// A date-part may be written as a number or as a string of digits.
int partNumber(const QJsonValue& part)
{
    return part.isDouble() ? part.toInt() : part.toString().toInt();
}

Point pointFrom(const QJsonArray& parts)
{
    Point p{partNumber(parts.at(0)), partNumber(parts.at(1)), partNumber(parts.at(2))};
    // Months 13 to 16 are the seasons where a date gives no season of its own.
    if (p.month >= 13 && p.month <= 16) {
        p.season = p.month - 12;
        p.month = 0;
        p.day = 0;
    }
    return p;
}

// A season given beside the parts, as a number or as its name.
int seasonOf(const QJsonObject& date)
{
    const QJsonValue season = date.value(kSeason);
    if (season.isDouble())
        return season.toInt();
    const int named = seasonNumber(season.toString());
    return named != 0 ? named : season.toString().toInt();
}

QString spokenPoint(const Point& p)
{
    if (p.season >= 1 && p.season <= 4)
        return QStringLiteral("%1 %2").arg(kSeasons[std::size_t(p.season - 1)]).arg(p.year);
    QStringList words;
    if (p.day != 0)
        words << QString::number(p.day);
    if (p.month != 0)
        words << monthName(p.month);
    words << QString::number(p.year);
    return words.join(u' ');
}

QString typedPoint(const Point& p)
{
    if (p.season >= 1 && p.season <= 4)
        return spokenPoint(p);
    QString text = QString::number(p.year);
    if (p.month != 0)
        text += QStringLiteral("-%1").arg(p.month, 2, 10, QLatin1Char('0'));
    if (p.day != 0)
        text += QStringLiteral("-%1").arg(p.day, 2, 10, QLatin1Char('0'));
    return text;
}

// Each end of a date as `write` puts it, joined by `between`; the season, where the date has
// one beside its parts, goes with the start. Nothing for a date without parts.
template <typename Write>
std::optional<QString> pointsText(const QJsonObject& date, const QString& between, Write write)
{
    const QJsonArray parts = date.value(kParts).toArray();
    if (parts.isEmpty() || parts.at(0).toArray().isEmpty())
        return std::nullopt;
    Point start = pointFrom(parts.at(0).toArray());
    if (const int season = seasonOf(date); season != 0 && start.month == 0)
        start.season = season;
    QString text = write(start);
    if (parts.size() > 1 && !parts.at(1).toArray().isEmpty())
        text += between + write(pointFrom(parts.at(1).toArray()));
    return text;
}

bool isCirca(const QJsonObject& date)
{
    const QJsonValue circa = date.value(kCirca);
    return circa.toBool() || (circa.isDouble() && circa.toDouble() != 0)
           || (circa.isString() && !circa.toString().isEmpty());
}

}  // namespace

std::optional<QJsonObject> readTypedDate(QStringView typed)
{
    const QString text = typed.toString().simplified();
    if (text.isEmpty())
        return std::nullopt;
    static const QRegularExpression circa(QStringLiteral("^(?:circa|ca\\.?|c\\.?)\\s*(\\S.*)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch about = circa.match(text);
    if (about.hasMatch()) {
        if (std::optional<QJsonObject> date = readPoints(about.captured(1))) {
            date->insert(kCirca, true);
            return date;
        }
    }
    if (std::optional<QJsonObject> date = readPoints(text))
        return date;
    return QJsonObject{{kLiteral, text}};
}

QString spokenDate(const QJsonObject& date)
{
    if (const auto text = pointsText(date, QStringLiteral(" \u2013 "), spokenPoint))
        return isCirca(date) ? QStringLiteral("circa ") + *text : *text;
    // A raw date is read as a typed one.
    const QJsonValue raw = date.value(QStringLiteral("raw"));
    if (const auto read = readTypedDate(raw.toString());
        read && !date.contains(kLiteral) && read->contains(kParts))
        return spokenDate(*read);
    const QString literal = typedDateText(date);
    return literal.isEmpty() ? QString()
                             : QStringLiteral("\u201c%1\u201d, not read as a date").arg(literal);
}

QString typedDateText(const QJsonValue& value)
{
    const QJsonObject date = value.toObject();
    if (const auto text = pointsText(date, QStringLiteral("/"), typedPoint))
        return isCirca(date) ? QStringLiteral("c. ") + *text : *text;
    const QJsonValue literal = date.value(kLiteral);
    return literal.isString() ? literal.toString() : date.value(QStringLiteral("raw")).toString();
}

}  // namespace quillmere
