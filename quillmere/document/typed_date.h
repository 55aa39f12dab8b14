#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringView>

#include <optional>

// Dates as a user types them into one box, and back: "2019-03", "14 March 2019", "Spring 2004",
// "1998/2001", "12–14 May 2019", "c. 1850".
namespace quillmere {

// The CSL date a typed text means: date-parts (two of them for a range), a season, circa. A
// text that reads as no date (a day the month does not have, "n.d.", "14/03/2019", whose order
// is anyone's guess) is kept as typed, as a literal. Nothing for a blank text.
std::optional<QJsonObject> readTypedDate(QStringView text);

// How a reader sees a CSL date: "14 March 2019", "Spring 2004", "1998 – 2001", "circa 1850";
// a literal as it stands in quotes, "not read as a date".
QString spokenDate(const QJsonObject& date);

// What a user would type for a CSL date, reading back as the same date: "2019-03-14",
// "Spring 2004", "1998/2001", "c. 1850"; a literal or a raw date as it stands.
QString typedDateText(const QJsonValue& date);

}  // namespace quillmere
