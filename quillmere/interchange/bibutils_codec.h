#pragma once

#include "interchange_format.h"
#include "tagged_record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>

// libbibutils behind plain Qt types: bytes in one of its formats to its tagged records and
// back, in memory. Everything the library says on standard error is collected as notes.
namespace quillmere::interchange {

struct RecordsRead {
    QList<TaggedRecord> records;
    QStringList notes;  // the library's warnings, one a line, in order
    QString error;  // why nothing could be read; empty on success
};

struct BytesWritten {
    QByteArray bytes;
    QStringList notes;
    QString error;
};

// `format` must be one that libbibutils reads (or writes). Texts are UTF-8 both ways, and the
// bytes read must be valid UTF-8 (see text_encoding.h); a LaTeX format's accents and braces
// become characters on reading and back on writing. One call reads what the library takes for
// one entry or a few: it compares the keys of all it reads in a call with one another.
RecordsRead readRecords(QByteArrayView bytes, const InterchangeFormat& format);
BytesWritten writeRecords(const QList<TaggedRecord>& records, const InterchangeFormat& format);

}  // namespace quillmere::interchange
