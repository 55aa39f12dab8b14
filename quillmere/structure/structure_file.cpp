#include "structure_file.h"

#include "csl_json_form.h"
#include "structure_losses.h"
#include "structure_reader.h"

#include "toolkit/text/bounded_read.h"
#include "toolkit/text/file_save.h"

#include <QFileInfo>

namespace quillmere {

std::optional<DocumentForm> formOfName(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(u"qmf", Qt::CaseInsensitive) == 0)
        return DocumentForm::Structure;
    if (suffix.compare(u"json", Qt::CaseInsensitive) == 0)
        return DocumentForm::CslJson;
    return std::nullopt;
}

StructureSave StructureFile::saveAs(const QString& path, DocumentForm form,
                                    const BibliographyDocument& document)
{
    // The name is taken before anything is written, so a later Save Structure goes to the
    // file the user chose even when this write fails.
    m_path = path;
    // A structure file's own document refuses a text too long for its record, as Save
    // Structure As always has; a bibliography of another form, whose losses the user has been
    // told, goes in with such texts cut to fit.
    const OverLongTexts overLong =
        structureTakesAsItStands(document) ? OverLongTexts::Refuse : OverLongTexts::Shorten;
    StructureSave result =
        form == DocumentForm::CslJson ? writeCslJson(document) : write(document, overLong);
    if (result.saved())
        bindTo(path, form);
    return result;
}

StructureSave StructureFile::save(const BibliographyDocument& document)
{
    return m_form == DocumentForm::CslJson ? writeCslJson(document)
                                           : write(document, OverLongTexts::Shorten);
}

StructureSave StructureFile::writeCslJson(const BibliographyDocument& document)
{
    const toolkit::SaveResult saved =
        toolkit::saveWholeFile(m_path, writeCslJsonDocument(document));
    StructureSave result;
    if (!saved.saved) {
        result.status = StructureSave::Status::WriteFailed;
        result.error = saved.error;
    }
    return result;
}

StructureSave StructureFile::write(const BibliographyDocument& document, OverLongTexts overLong)
{
    // A structure file's own document goes in as it stands, its every place kept; any other is
    // cut to what the file holds first.
    const bool ownForm = structureTakesAsItStands(document);
    const BibliographyDocument projected =
        ownForm ? BibliographyDocument() : structureProjection(document);
    const BibliographyDocument& stored = ownForm ? document : projected;
    EncodedStructure encoded = encodeDocument(stored, m_staging, overLong);
    StructureSave result{StructureSave::Status::Saved,
                         {},
                         std::move(encoded.unstorable),
                         encoded.extensionBlocked && extensionFieldsHoldText(stored)};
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
    // foreign file, a FIFO or a device from filling memory. A CSL-JSON bibliography, known by
    // its first bytes, is read again whole, within its own bound.
    toolkit::BoundedRead read = toolkit::readBounded(path, kFileSize);
    if (read.failure == toolkit::ReadFailure::CannotRead)
        return {false, read.error, {}};
    if (looksLikeCslJson(read.bytes)) {
        if (read.failure == toolkit::ReadFailure::TooLarge)
            read = toolkit::readBounded(path, kMaxCslJsonBytes);
        if (read.failure != toolkit::ReadFailure::None)
            return {false, read.error, {}, ExtensionState::Absent, DocumentForm::CslJson};
        StructureLoad load = loadCslJson(read.bytes, document);
        if (load.loaded)
            bindTo(path, DocumentForm::CslJson);
        return load;
    }
    const std::optional<ExtensionState> extension =
        loadStructureImage(read.bytes, document, m_staging);
    if (!extension)
        return {false, {}, checkStructureImage(read.bytes)};
    bindTo(path, DocumentForm::Structure);
    return {true, {}, {}, *extension};
}

StructureLoad StructureFile::loadCslJson(QByteArrayView bytes, BibliographyDocument& document)
{
    CslJsonRead read = readCslJsonDocument(bytes);
    if (!read.document) {
        return {false,
                QStringLiteral("it is not a CSL-JSON bibliography: %1").arg(read.error),
                {},
                ExtensionState::Absent,
                DocumentForm::CslJson};
    }
    document.replaceWith(std::move(*read.document));
    return {true, {}, {}, ExtensionState::Absent, DocumentForm::CslJson};
}

void StructureFile::bindTo(const QString& path, DocumentForm form)
{
    m_path = path;
    m_title = QFileInfo(path).fileName();
    m_hasFile = true;
    m_form = form;
}

}  // namespace quillmere
