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
        DecodedRecord result = decodeStructureRecord(structureRecordAt(image, i));
        if (result.fault) {
            decoded.problems.append({i, *result.fault});
            if (*result.fault == StructureFault::FileEndsEarly)
                break;  // every later record is missing too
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
    // Everything that can refuse the file is judged from its bytes first, so that the
    // staging array and the document can then take it in place, with no copy of the document
    // made.
    if (!structureImageLoads(image))
        return std::nullopt;
    const ExtensionState extension = judgeExtension(image);
    // A bibliography of another form becomes a structure file's; the view and positions
    // 201..250 of one are not in the file and stay as they are. The file holds fields alone.
    if (document.form() != DocumentForm::Structure)
        document.replaceWith(BibliographyDocument());
    document.forgetItems();
    takeStructureImage(image, staging, document);
    applyExtensionRecords(extension, staging.records(), document);
    document.settle();
    return extension;
}

}  // namespace quillmere
