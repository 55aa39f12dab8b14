#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace quillmere {

// Files dropped on the main window: a bibliography Quillmere opens (a structure file or a
// CSL-JSON bibliography) is loaded, a file of sources goes to Import Sources…; anything else is
// not taken, and a message says why.
class FileDrop : public QObject {
    Q_OBJECT
public:
    using Handle = std::function<void(const QString& path)>;

    FileDrop(QWidget* window, Handle loadStructure, Handle importSources);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    Handle m_loadStructure;
    Handle m_importSources;
};

}  // namespace quillmere
