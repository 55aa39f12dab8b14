#include "structure_input.h"

#include "quillmere/structure/structure_reader.h"

#include <QFile>

namespace qmf {

std::optional<QByteArray> readWholeFile(const QString& path, Console& console)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        console.message(path, file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        console.message(path, file.errorString());
        return std::nullopt;
    }
    return bytes;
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
    const auto image = readWholeFile(path, console);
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
