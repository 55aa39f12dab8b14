#include "structure_operations.h"

#include "save_messages.h"

#include "quillmere/document/bibliography_document.h"
#include "quillmere/structure/staging_fill.h"
#include "quillmere/structure/structure_reader.h"
#include "quillmere/structure/structure_writer.h"
#include "toolkit/bounded_read.h"
#include "toolkit/message_box.h"

#include <algorithm>

namespace quillmere {
namespace {

const QString kStructureFilter = QStringLiteral("Quillmere File (*.QMF)|*.QMF");
const QString kCaptionPrefix = QStringLiteral("Quillmere 2.0 - ");

bool anyTooLong(const QList<UnstorableText>& texts)
{
    return std::any_of(texts.begin(), texts.end(), [](const UnstorableText& text) {
        return text.reason == UnstorableText::Reason::TooLong;
    });
}

}  // namespace

StructureOperations::StructureOperations(BibliographyDocument& document,
                                         WindowFileBinding& window, QWidget* dialogParent)
    : m_document(document)
    , m_window(window)
    , m_dialogParent(dialogParent)
    , m_commonDialog1(kStructureFilter)
{
}

StructureOperations::~StructureOperations() = default;

QString StructureOperations::documentFileName() const { return m_fileName; }

SaveOutcome StructureOperations::saveStructureAs()
{
    const std::optional<toolkit::ChosenFile> chosen = m_commonDialog1.showSave(m_dialogParent);
    if (!chosen)
        return SaveOutcome::Cancelled;
    // The name is taken before anything is written, so a later Save Structure goes to the
    // file the user chose even when this write fails.
    m_fileName = chosen->path;
    fillStagingArray(m_document, m_staging);
    const QList<UnstorableText> unstorable = findUnstorableTexts(m_staging);
    if (anyTooLong(unstorable)) {
        showMessage(textsTooLongMessage(unstorable));
        return SaveOutcome::Failed;
    }
    const FileWriteResult result =
        writeStructureFile(m_fileName, m_staging, OverLongTexts::Refuse);
    if (!result.written) {
        showMessage(writeFailedMessage(m_fileName, result.error));
        return SaveOutcome::Failed;
    }
    bindTo(*chosen);
    if (!unstorable.isEmpty())
        showMessage(textsChangedMessage(unstorable));
    return SaveOutcome::Saved;
}

SaveOutcome StructureOperations::saveStructure()
{
    fillStagingArray(m_document, m_staging);
    const QList<UnstorableText> unstorable = findUnstorableTexts(m_staging);
    const FileWriteResult result =
        writeStructureFile(m_fileName, m_staging, OverLongTexts::Shorten);
    if (!result.written) {
        showMessage(writeFailedMessage(m_fileName, result.error));
        return SaveOutcome::Failed;
    }
    if (!unstorable.isEmpty())
        showMessage(textsChangedMessage(unstorable));
    return SaveOutcome::Saved;
}

bool StructureOperations::loadStructure()
{
    const std::optional<toolkit::ChosenFile> chosen = m_commonDialog1.showOpen(m_dialogParent);
    if (!chosen)
        return false;
    // Bytes after record 1999 mean nothing; reading no more than a whole file keeps a huge
    // foreign file, a FIFO or a device from filling memory.
    const toolkit::BoundedRead read = toolkit::readBounded(chosen->path, kFileSize);
    if (read.failure == toolkit::ReadFailure::CannotRead)
        return false;
    if (!loadStructureImage(read.bytes, m_document, m_staging))
        return false;
    bindTo(*chosen);
    m_document.refreshScreen();
    return true;
}

void StructureOperations::bindTo(const toolkit::ChosenFile& file)
{
    m_window.enableSaveStructure();
    m_window.setCaption(kCaptionPrefix + file.title);
    m_fileName = file.path;
}

void StructureOperations::showMessage(const QString& text) const
{
    toolkit::showMessage(m_dialogParent, text);
}

}  // namespace quillmere
