#pragma once

#include "structure_extension.h"
#include "structure_problem.h"
#include "structure_record.h"
#include "structure_value.h"

#include <QByteArrayView>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace quillmere {

class BibliographyDocument;
class StagingArray;

struct DecodedImage {
    std::vector<StructureValue> records;  // 2000 values, Empty where a record is unreadable
    StructureProblems problems;  // in record order
};

// Decodes records 0..1999 of a file image; bytes after record 1999 are ignored, and so is
// missing filler after the last value. A file that ends early is one problem, at the first
// record whose value it cuts.
DecodedImage decodeStructureImage(QByteArrayView image);

// Record `record` of a file image: its 128 bytes, or fewer where the image ends early.
inline QByteArrayView structureRecordAt(QByteArrayView image, int record)
{
    const qsizetype offset = std::min(qsizetype(record) * kRecordSize, image.size());
    const qsizetype length = std::min(qsizetype(kRecordSize), image.size() - offset);
    return image.sliced(offset, length);
}

// Hands records 0..1763 out to the document in file order, each converted as its place
// needs; a record that cannot be converted is a problem and leaves its place as it was.
// The three fields without a block and positions 201..250 are not touched here.
StructureProblems applyStructureRecords(std::span<const StructureValue> records,
                                        BibliographyDocument& document);

// Reads records 0..1999 of a file image that loads into elements 0..1999 of the staging
// array and hands records 0..1763 out to the document as applyStructureRecords does, in one
// walk over the records.
void takeStructureImage(QByteArrayView image, StagingArray& staging,
                        BibliographyDocument& document);

// Whether each of the 2000 records of a file image reads as a value, whatever it holds: the
// mark of a structure file, which has no header of its own.
bool everyRecordReads(QByteArrayView image);

// Whether a file image loads: every record reads, converts as its place needs and gives sound
// numbers. Judged from the bytes, without decoding a text or touching a document, so that a
// load can then write straight into the document.
bool structureImageLoads(QByteArrayView image);

// The numbers the document's operations rely on: count, current position, counters, kind
// codes and slot numbers, each problem at the record that holds the number.
StructureProblems checkDocumentNumbers(const BibliographyDocument& document);

// Everything wrong with a file image, record by record; empty for a file that loads. The
// numbers of records 0..413 are judged against each other only when all of them could be
// read.
StructureProblems checkStructureImage(QByteArrayView image);

// Loads a whole file image or nothing: only when every record decodes, converts and gives
// sound numbers do the document and elements 0..1999 of the staging array take it; nothing
// is returned otherwise. The three fields without a block come from the extension records
// when the file still matches them and are reset when not; the document keeps its view and
// positions 201..250.
std::optional<ExtensionState> loadStructureImage(QByteArrayView image,
                                                 BibliographyDocument& document,
                                                 StagingArray& staging);

}  // namespace quillmere
