#pragma once

#include <QByteArrayView>
#include <QString>

namespace quillmere::interchange {
struct InterchangeFormat;
}

namespace qmf {

// What a file plainly is, told from its first bytes, so that qmf can answer a file of another
// format in one line instead of a list of what it lacks.
enum class FileForm {
    Unknown,  // nothing qmf can tell; a damaged structure file may be one
    Structure,  // a whole structure file: every one of its 2000 records reads
    CslJson,  // an array of CSL items
    Bibliography,  // a reference manager's format other than CSL-JSON
    Json,  // JSON that is not CSL-JSON
    Xml,  // XML of no format qmf reads
};

struct FileIdentity {
    FileForm form = FileForm::Unknown;
    // The format for CslJson and Bibliography.
    const quillmere::interchange::InterchangeFormat* format = nullptr;
};

FileIdentity identifyBytes(QByteArrayView bytes);
// The same for the file at `path`; Unknown when it cannot be read.
FileIdentity identifyFile(const QString& path);

// "is BibTeX, not a structure file: qmf import makes one of it, ...": why a file of another
// form is not used as a structure file, and which command reads it. Empty for Structure,
// CslJson (which Quillmere loads as a bibliography) and Unknown.
QString notAStructureFile(const FileIdentity& identity);

}  // namespace qmf
