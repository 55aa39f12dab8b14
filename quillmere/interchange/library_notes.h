#pragma once

#include "interchange.h"

#include <QStringList>

// What libbibutils says on reading or writing. A file it does not understand can give a warning
// for every line; the first few say what is wrong, the rest are counted.
namespace quillmere::interchange {

class LibraryNotes {
public:
    void add(const QStringList& notes);
    void appendTo(QList<InterchangeProblem>& problems) const;

private:
    QStringList m_shown;
    qsizetype m_more = 0;
};

}  // namespace quillmere::interchange
