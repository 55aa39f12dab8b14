#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace quillmere {

// CRC-32 as zip and PNG compute it.
quint32 crc32(QByteArrayView bytes);

// The checksum of whole 128-byte records, with whether every record's header reads
// (recordHeaderReads): the same answers as crc32 and everyRecordHeaderReads, from one pass
// where the processor folds a record a step.
struct RecordsChecksum {
    quint32 crc = 0;
    bool headersRead = true;
};
RecordsChecksum crc32OfRecords(QByteArrayView records);

// Joins checksums of runs of a fixed length onto the checksum of what came before them, so
// that the checksum of many runs is had from theirs: after an edit only the runs it changed
// are read again. Running over n bytes multiplies the register by x^(8n) modulo the
// polynomial; that factor is worked out once here.
class Crc32Joiner {
public:
    explicit Crc32Joiner(qsizetype runLength);
    // The checksum of the bytes of `before` followed by those of `run`.
    quint32 join(quint32 before, quint32 run) const;

private:
    quint32 m_factor;
};

}  // namespace quillmere
