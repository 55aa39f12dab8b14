#pragma once

#include "bibtex_entries.h"
#include "interchange_format.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>
#include <utility>

// A file in one of libbibutils' formats cut into the entries its reader would find in it, so
// that each is read in a call of its own: read whole, the library would compare every entry's key
// with those of all entries before it, which grows with the square of their number. What an entry
// is read with is what the whole file would have given it: its BibTeX abbreviations and crossref,
// the elements an XML record sits in.
namespace quillmere::interchange {

struct EntryChunk {
    QByteArray bytes;  // valid UTF-8 where the file is: it is cut only before ASCII characters
    QByteArrayView own;  // the entry's own text in the file, without what it is read with
    // The entry whose text comes before this one's, as a BibTeX crossref names it: what is read
    // of it is not this entry's.
    std::optional<qsizetype> borrowed;
};

class EntryChunks {
public:
    // `utf8` must outlive this.
    EntryChunks(QByteArrayView utf8, const InterchangeFormat& format);

    qsizetype size() const;
    EntryChunk chunk(qsizetype entry) const;
    // The entry without what it borrows.
    QByteArray alone(qsizetype entry) const;

private:
    QByteArrayView own(qsizetype entry) const;

    QByteArrayView m_text;
    std::optional<BibtexEntries> m_bibtex;
    QList<std::pair<qsizetype, qsizetype>> m_spans;  // every other format: the entries' bytes
    QByteArray m_head;  // XML: what comes before every record and after it
    QByteArray m_tail;
};

}  // namespace quillmere::interchange
