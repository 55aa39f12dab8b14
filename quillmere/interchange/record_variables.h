#pragma once

#include "tagged_record.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// The one table that joins CSL-JSON variables to the library's tags, for reading and writing.
namespace quillmere::interchange {

// How a CSL variable travels in a record.
enum class Shape {
    Text,  // one tag, one value
    Title,  // TITLE with its SUBTITLE, joined by ": "
    Names,  // tag, tag:ASIS and tag:CORP, each a person or an organisation
    Date,  // tag:YEAR, tag:MONTH, tag:DAY
    IsoDate,  // one text, "2021-02-03"
    Pages,  // PAGES:START and PAGES:STOP, "100-120"
    List,  // the tag once per entry, CSL's comma-separated text
};

struct VariableRow {
    QStringView csl;
    Shape shape;
    QStringView tag;
    Level level;
    bool anyLevel;  // read from whichever level holds it: readers disagree on where
};

// Every fact once. Where two rows give the same CSL variable, the first that finds a value
// wins on reading; only the first is written.
std::span<const VariableRow> variableRows();

inline constexpr QStringView kAsIs = u":ASIS";
inline constexpr QStringView kCorporate = u":CORP";
inline constexpr QStringView kSubtitle = u"SUBTITLE";

// "AUTHOR" and ":ASIS" make "AUTHOR:ASIS".
QString suffixed(QStringView tag, QStringView suffix);

// A part (an article, a chapter) sits in a host that may belong to a series; a work of its
// own (a book, a report) has its series where a part has its host. Nothing is a host then.
std::optional<Level> levelOf(const VariableRow& row, const QString& type);
// The levels a row's value is looked for at, in order.
QList<Level> levelsToRead(const VariableRow& row, const QString& type);

}  // namespace quillmere::interchange
