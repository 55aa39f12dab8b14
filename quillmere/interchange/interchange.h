#pragma once

#include "interchange_format.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QList>
#include <QString>

// Reading and writing the bibliography formats of reference managers as CSL-JSON items.
namespace quillmere::interchange {

// No input is taken past this size.
inline constexpr qsizetype kMaxInputBytes = 64 * 1024 * 1024;

struct InterchangeProblem {
    int entry = 0;  // the entry's number, from 1; 0 for the file as a whole
    QString message;

    friend bool operator==(const InterchangeProblem&, const InterchangeProblem&) = default;
};

struct ReadItems {
    QJsonArray items;
    QList<InterchangeProblem> problems;
    bool readable = false;  // false when nothing of the input could be read at all
};

struct WrittenItems {
    QByteArray bytes;
    QList<InterchangeProblem> problems;
    bool written = false;
};

// The works of `bytes` (UTF-8) in `format` as CSL-JSON items. An entry that says nothing
// usable is left out, with a problem that names it.
ReadItems readItems(QByteArrayView bytes, const InterchangeFormat& format);

// CSL-JSON items as UTF-8 bytes in `format`. What the format has no place for is left out.
WrittenItems writeItems(const QJsonArray& items, const InterchangeFormat& format);

// "entry 3: has nothing usable, left out", or the message alone for the whole file.
QString describeProblem(const InterchangeProblem& problem);

}  // namespace quillmere::interchange
