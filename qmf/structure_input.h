#pragma once

#include "console.h"

#include "quillmere/document/bibliography_document.h"
#include "quillmere/structure/structure_file.h"

#include <QByteArray>

#include <optional>

namespace qmf {

// A structure file as Quillmere's loader takes it.
struct LoadedStructure {
    quillmere::BibliographyDocument document;
    quillmere::StructureFile file;
    quillmere::ExtensionState extension = quillmere::ExtensionState::Absent;
};

// The bytes of a file of at most `limit` bytes; nothing, the reason reported as
// "qmf: PATH: reason", when it cannot be read or is larger.
std::optional<QByteArray> readWholeFile(const QString& path, qint64 limit, Console& console);

// The file loaded all or nothing, by the loader Quillmere uses; nothing, every problem
// reported, when Quillmere would refuse it.
std::optional<LoadedStructure> readStructureFile(const QString& path, Console& console);

}  // namespace qmf
