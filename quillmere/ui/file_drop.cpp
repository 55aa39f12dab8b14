#include "file_drop.h"

#include "quillmere/ui/files/source_import_operations.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace quillmere {
namespace {

enum class DroppedKind { Structure, Sources };

struct DroppedFile {
    QString path;
    DroppedKind kind;
};

// One local file, known by its extension; a drop of several is refused rather than guessed at.
std::optional<DroppedFile> droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return std::nullopt;
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile())
        return std::nullopt;
    const QString path = url.toLocalFile();
    if (QFileInfo(path).suffix().compare(u"qmf", Qt::CaseInsensitive) == 0)
        return DroppedFile{path, DroppedKind::Structure};
    if (isSourceFile(path))
        return DroppedFile{path, DroppedKind::Sources};
    return std::nullopt;
}

}  // namespace

FileDrop::FileDrop(QWidget* window, Handle loadStructure, Handle importSources)
    : QObject(window)
    , m_loadStructure(std::move(loadStructure))
    , m_importSources(std::move(importSources))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (droppedFile(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    if (event->type() != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const auto file = droppedFile(drop->mimeData());
    if (!file) {
        drop->ignore();
        return true;
    }
    drop->acceptProposedAction();
    // The desktop waits for the drop to end; a load's message or the import's summary opens
    // once it has.
    const Handle& handle = file->kind == DroppedKind::Structure ? m_loadStructure : m_importSources;
    QTimer::singleShot(0, this, [handle, path = file->path] { handle(path); });
    return true;
}

}  // namespace quillmere
