#pragma once

#include "interchange.h"

#include <QStringList>

// What libbibutils says on reading or writing. A file it does not understand can give a warning
// for every line; the first few say what is wrong, the rest are counted.
namespace quillmere::interchange {

// The library numbers the references of a call from 1: notes of a call that began after `before`
// references number them on from there, as they were numbered in the whole file.
QStringList renumberedNotes(QStringList notes, qsizetype before);

class LibraryNotes {
public:
    void add(const QStringList& notes);
    void appendTo(QList<InterchangeProblem>& problems) const;

private:
    QStringList m_shown;
    qsizetype m_more = 0;
};

}  // namespace quillmere::interchange
