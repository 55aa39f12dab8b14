#include "structure_file.h"

#include "structure_reader.h"

#include "quillmere/document/bibliography_document.h"

#include "toolkit/text/bounded_read.h"

#include <QFileInfo>

namespace quillmere {

StructureSave StructureFile::saveAs(const QString& path, const BibliographyDocument& document)
{
    // The name is taken before anything is written, so a later Save Structure goes to the
    // file the user chose even when this write fails.
    m_path = path;
    StructureSave result = write(document, OverLongTexts::Refuse);
    if (result.saved())
        bindTo(path);
    return result;
}

StructureSave StructureFile::save(const BibliographyDocument& document)
{
    return write(document, OverLongTexts::Shorten);
}

StructureSave StructureFile::write(const BibliographyDocument& document, OverLongTexts overLong)
{
    EncodedStructure encoded = encodeDocument(document, m_staging, overLong);
    StructureSave result{StructureSave::Status::Saved,
                         {},
                         std::move(encoded.unstorable),
                         encoded.extensionBlocked && extensionFieldsHoldText(document)};
    if (encoded.image.isEmpty()) {
        result.status = StructureSave::Status::TextsTooLong;
        return result;
    }
    const FileWriteResult written = writeStructureFile(m_path, encoded.image);
    if (!written.written) {
        result.status = StructureSave::Status::WriteFailed;
        result.error = written.error;
    }
    return result;
}

StructureLoad StructureFile::load(const QString& path, BibliographyDocument& document)
{
    // Bytes after record 1999 mean nothing; reading no more than a whole file keeps a huge
    // foreign file, a FIFO or a device from filling memory.
    const toolkit::BoundedRead read = toolkit::readBounded(path, kFileSize);
    if (read.failure == toolkit::ReadFailure::CannotRead)
        return {false, read.error, {}};
    const std::optional<ExtensionState> extension =
        loadStructureImage(read.bytes, document, m_staging);
    if (!extension)
        return {false, {}, checkStructureImage(read.bytes)};
    bindTo(path);
    return {true, {}, {}, *extension};
}

void StructureFile::bindTo(const QString& path)
{
    m_path = path;
    m_title = QFileInfo(path).fileName();
    m_hasFile = true;
}

}  // namespace quillmere
