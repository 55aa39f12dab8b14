#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringView>

#include <optional>

namespace quillmere {

// The texts of one date as the fields of a source hold them.
struct DateFields {
    QString year;
    QString month;
    QString day;

    bool operator==(const DateFields&) const = default;
};

// A CSL date: date-parts when the year is a number and the month (English name, three-letter
// abbreviation or number) and day, where given, are too; a literal holding the texts as they
// stand otherwise; nothing when all three are empty.
std::optional<QJsonObject> cslDate(const DateFields& fields);

// The fields of a CSL date: numbers from date-parts, the month as its English name; a
// literal (or a raw date) goes into the year field whole, since our fields cannot hold more.
DateFields dateFields(const QJsonValue& cslDate);

// 1..12 for "March", "mar", "Mar." or "3"; nothing for anything else.
std::optional<int> monthNumber(QStringView text);
// "January".."December"; empty outside 1..12.
QString monthName(int month);

}  // namespace quillmere
