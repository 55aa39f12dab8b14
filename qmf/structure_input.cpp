#include "structure_input.h"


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

std::optional<LoadedStructure> readStructureFile(const QString& path, Console& console)
{
    LoadedStructure loaded;
    const quillmere::StructureLoad result = loaded.file.load(path, loaded.document);
    if (result.loaded)
        return loaded;
    if (!result.error.isEmpty())
        console.message(path, result.error);
    for (const quillmere::StructureProblem& problem : result.problems)
        console.message(path, quillmere::describeStructureProblem(problem));
    if (result.error.isEmpty() && result.problems.isEmpty())
        console.message(path, QStringLiteral("not a structure file Quillmere can load"));
    return std::nullopt;
}

}  // namespace qmf
