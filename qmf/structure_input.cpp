/*
 * Loads input files and reports through the console why one was refused; the caller sees only an
 * empty optional. A structure file's refusal is explained by the first that applies: the loader's
 * error, the file's real format, its record problems.
 */
#include "structure_input.h"

#include "file_form.h"

#include "toolkit/text/bounded_read.h"

namespace qmf {

std::optional<QByteArray> readWholeFile(const QString& path, qint64 limit, Console& console)
{
    toolkit::BoundedRead read = toolkit::readBounded(path, limit);
    if (read.failure != toolkit::ReadFailure::None) {
        console.message(path, read.error);
        return std::nullopt;
    }
    // `bytes` is a member, so a plain return would copy it.
    return std::move(read.bytes);
}

std::optional<LoadedStructure> readStructureFile(const QString& path, Console& console)
{
    LoadedStructure loaded;
    const quillmere::StructureLoad result = loaded.file.load(path, loaded.document);
    if (result.loaded) {
        loaded.extension = result.extension;
        return loaded;
    }
    if (!result.error.isEmpty()) {
        console.message(path, result.error);
        return std::nullopt;
    }
    // A file of another format fails at every record; what it is says more than all of them.
    if (const QString other = notAStructureFile(identifyFile(path)); !other.isEmpty()) {
        console.message(path, other);
        return std::nullopt;
    }
    for (const QString& sentence : quillmere::describeStructureProblems(result.problems))
        console.message(path, sentence);
    // Without this fallback a refusal with neither error nor problems would end in silence.
    if (result.problems.isEmpty())
        console.message(path, QStringLiteral("not a structure file Quillmere can load"));
    return std::nullopt;
}

}  // namespace qmf
