#include "structure_input.h"

#include "quillmere/structure/structure_layout.h"
#include "quillmere/structure/structure_reader.h"
#include "toolkit/bounded_read.h"

namespace qmf {

std::optional<QByteArray> readWholeFile(const QString& path, qint64 limit, Console& console)
{
    toolkit::BoundedRead read = toolkit::readBounded(path, limit);
    if (read.failure != toolkit::ReadFailure::None) {
        console.message(path, read.error);
        return std::nullopt;
    }
    return std::move(read.bytes);
}

bool reportStructureProblems(const QString& path, QByteArrayView image, Console& console)
{
    const quillmere::StructureProblems problems = quillmere::checkStructureImage(image);
    for (const quillmere::StructureProblem& problem : problems)
        console.message(path, quillmere::describeStructureProblem(problem));
    return !problems.isEmpty();
}

std::optional<LoadedStructure> readStructureFile(const QString& path, Console& console)
{
    // A structure file is never longer than its 2000 records.
    const auto image = readWholeFile(path, quillmere::kFileSize, console);
    if (!image)
        return std::nullopt;
    LoadedStructure loaded;
    if (quillmere::loadStructureImage(*image, loaded.document, loaded.staging))
        return loaded;
    if (!reportStructureProblems(path, *image, console))
        console.message(path, QStringLiteral("not a structure file Quillmere can load"));
    return std::nullopt;
}

}  // namespace qmf
