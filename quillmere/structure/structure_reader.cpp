#include "structure_reader.h"

#include "structure_layout.h"

#include "quillmere/document/bibliography_document.h"

#include <algorithm>

namespace quillmere {

DecodedImage decodeStructureImage(QByteArrayView image)
{
    DecodedImage decoded;
    decoded.records.resize(kRecordCount);
    for (int i = 0; i < kRecordCount; ++i) {
        const qsizetype offset = std::min(qsizetype(i) * kRecordSize, image.size());
        const qsizetype length = std::min(qsizetype(kRecordSize), image.size() - offset);
        const QByteArrayView record = image.sliced(offset, length);
        DecodedRecord result = decodeStructureRecord(record);
        if (result.fault) {
            decoded.problems.append({i, *result.fault});
            if (*result.fault == StructureFault::FileEndsEarly)
                break;   // every later record is missing too
            continue;
        }
        decoded.records[std::size_t(i)] = std::move(result.value);
    }
    return decoded;
}

StructureProblems checkStructureImage(QByteArrayView image)
{
    const DecodedImage decoded = decodeStructureImage(image);
    BibliographyDocument scratch;
    StructureProblems problems = decoded.problems;
    problems += applyStructureRecords(decoded.records, scratch);
    // The numbers can only be judged together once every one of them could be read.
    const bool bookkeepingRead =
        std::none_of(problems.begin(), problems.end(), [](const StructureProblem& problem) {
            return problem.record < kFirstFieldRecord;
        });
    if (bookkeepingRead)
        problems += checkDocumentNumbers(scratch);
    std::stable_sort(problems.begin(), problems.end(),
                     [](const StructureProblem& a, const StructureProblem& b) {
                         return a.record < b.record;
                     });
    return problems;
}

std::optional<ExtensionState> loadStructureImage(QByteArrayView image,
                                                 BibliographyDocument& document,
                                                 StagingArray& staging)
{
    const DecodedImage decoded = decodeStructureImage(image);
    if (!decoded.problems.isEmpty())
        return std::nullopt;
    // Starting from a copy keeps the view, which the file does not hold.
    BibliographyDocument loaded = document;
    if (!applyStructureRecords(decoded.records, loaded).isEmpty()
        || !checkDocumentNumbers(loaded).isEmpty())
        return std::nullopt;
    const ExtensionState extension = applyExtensionRecords(image, decoded.records, loaded);
    staging.takeRecords(decoded.records);
    loaded.settle();
    document = std::move(loaded);
    return extension;
}

}  // namespace quillmere
