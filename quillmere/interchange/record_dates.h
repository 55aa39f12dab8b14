#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// Dates. The library holds a date as year, month and day texts ("2020", "03", "5") or, for
// the date a page was visited, as one text ("2021-02-03"); CSL-JSON as date-parts.
namespace quillmere::interchange {

struct DateTexts {
    QString year;
    QString month;
    QString day;
};

// {"date-parts": [[y, m, d]]} when the year is a number, the month a number or an English
// month name, the day a number; {"literal": ...} otherwise; nothing when there is no year.
std::optional<QJsonObject> cslDateOf(const DateTexts& date);
// "2021-02-03" or "2021-02" or "2021" (or the text as it stands) as a CSL date.
std::optional<QJsonObject> cslDateOf(const QString& text);

// The texts of a CSL date: from date-parts, else from an ISO "raw" date, else a literal as
// the year; nothing when the date says nothing.
std::optional<DateTexts> dateTextsOf(const QJsonValue& cslDate);
// "2021-02-03" with as many parts as the date has.
QString isoText(const DateTexts& date);

}  // namespace quillmere::interchange
