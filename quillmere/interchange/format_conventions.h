#pragma once

#include "interchange_format.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// What BibTeX, BibLaTeX and RIS files hold that libbibutils neither writes nor reads back: the
// kind of a work the format has no entry type for, marked as other reference managers mark it (a
// newspaper article's entrysubtype, an encyclopedia entry's RIS type ENCYC, an interview's type),
// its medium, the date it was looked at. Added to each entry the library writes, and read from
// each entry it has read, so that every kind comes back as the kind it left.
namespace quillmere::interchange {

// `entry` as the library wrote it for `item`, with what the conventions add.
QByteArray withConventions(QByteArray entry, const QJsonObject& item,
                           const InterchangeFormat& format);

struct EntryConventions {
    QString cslType;  // the kind the entry is marked as; empty where it is not
    QJsonObject variables;  // what the library did not read: medium, accessed
    QString libraryNote;  // what the library took for a note (RIS' M3), said in `variables`
};

// Whether the conventions say the kind of `item` in `format`, so that the library's complaint
// that it has no type for it says nothing.
bool conventionsMarkKind(const QJsonObject& item, const InterchangeFormat& format);
// `notes` without the library's complaints that it knows no type for an entry: "Did not recognize
// type 'ENCYC'", "Defaulting to STD", "Cannot identify TYPE ... (defaulting to @Misc)".
QStringList withoutTypeComplaints(const QStringList& notes);

// What the conventions find in one entry as written.
EntryConventions conventionsOf(QByteArrayView entry, const InterchangeFormat& format);
// The variables added to an item read from the entry, where the library gave it none.
void applyConventions(const EntryConventions& conventions, QJsonObject& item);

}  // namespace quillmere::interchange
