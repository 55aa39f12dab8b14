#include "file_drop.h"

#include "quillmere/structure/csl_json_form.h"
#include "quillmere/structure/structure_file.h"
#include "quillmere/structure/structure_reader.h"
#include "quillmere/ui/files/source_import_operations.h"
#include "toolkit/message_box.h"
#include "toolkit/text/bounded_read.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace quillmere {
namespace {

enum class DroppedKind { Document, Sources, Refused };

struct DroppedFile {
    QString path;
    DroppedKind kind;
    QString reason;  // Refused: why, for the user
};

// What Quillmere does with a dropped file. A bibliography it opens is known by its content
// (a structure file saved without its extension too) or by its name; a file of sources by its
// format's extension.
DroppedFile judgeFile(const QString& path)
{
    const toolkit::BoundedRead read = toolkit::readBounded(path, kFileSize);
    if (read.failure == toolkit::ReadFailure::CannotRead)
        return {path, DroppedKind::Refused,
                QStringLiteral("%1 cannot be opened: %2").arg(path, read.error)};
    const bool structure = read.bytes.size() == kFileSize && everyRecordReads(read.bytes);
    if (looksLikeCslJson(read.bytes) || structure || formOfName(path) == DocumentForm::Structure)
        return {path, DroppedKind::Document, {}};
    if (isSourceFile(path))
        return {path, DroppedKind::Sources, {}};
    return {path, DroppedKind::Refused,
            QStringLiteral("%1 is neither a bibliography Quillmere opens (a Quillmere File, .QMF, "
                           "or a CSL-JSON bibliography) nor a file of sources it imports (BibTeX, "
                           "RIS, EndNote and the others Import Sources lists).")
                .arg(path)};
}

// The one local file of a drop; a drop of anything else is told why it is not taken.
DroppedFile droppedFile(const QMimeData* data)
{
    const QList<QUrl> urls = data && data->hasUrls() ? data->urls() : QList<QUrl>();
    if (urls.size() > 1) {
        return {{},
                DroppedKind::Refused,
                QStringLiteral("%1 files were dropped: Quillmere opens one file at a time.")
                    .arg(urls.size())};
    }
    if (urls.isEmpty() || !urls.constFirst().isLocalFile())
        return {{},
                DroppedKind::Refused,
                QStringLiteral("Only a file of this computer can be dropped here.")};
    return judgeFile(urls.constFirst().toLocalFile());
}

bool carriesFiles(const QMimeData* data) { return data && data->hasUrls(); }

}  // namespace

FileDrop::FileDrop(QWidget* window, Handle loadStructure, Handle importSources)
    : QObject(window)
    , m_window(window)
    , m_loadStructure(std::move(loadStructure))
    , m_importSources(std::move(importSources))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event)
{
    // Any drop of files is taken in, so that one Quillmere cannot use is told why.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (carriesFiles(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    if (event->type() != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    if (!carriesFiles(drop->mimeData())) {
        drop->ignore();
        return true;
    }
    const DroppedFile file = droppedFile(drop->mimeData());
    if (file.kind == DroppedKind::Refused)
        drop->ignore();
    else
        drop->acceptProposedAction();
    // The desktop waits for the drop to end; a load's message, the import's summary or the
    // reason a file was not taken opens once it has.
    QTimer::singleShot(0, this, [this, file] {
        switch (file.kind) {
        case DroppedKind::Document:
            m_loadStructure(file.path);
            break;
        case DroppedKind::Sources:
            m_importSources(file.path);
            break;
        case DroppedKind::Refused:
            toolkit::showMessage(m_window, file.reason);
            break;
        }
    });
    return true;
}

}  // namespace quillmere
