#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace toolkit {

enum class DialogMode { Open, Save };

struct ChosenFile {
    QString path;  // the full path
    QString title;  // the file's name with its extension, without the folder
};

// Turns a filter string in the form "Quillmere File (*.QMF)|*.QMF" (description, bar,
// pattern, repeated) into Qt's name filters.
QStringList nameFiltersFrom(const QString& filter);

// Asks the user for a file. Returns the full path, or nothing when cancelled.
class FileDialogBackend {
public:
    virtual ~FileDialogBackend() = default;
    virtual std::optional<QString> chooseFile(QWidget* parent, DialogMode mode,
                                              const QStringList& nameFilters,
                                              const QString& proposedName) = 0;
};

// Tests put a scripted double here so that nothing ever blocks; null restores the real one.
void setFileDialogBackend(FileDialogBackend* backend);

// One common file dialog object: a filter, no title, start folder or default extension of
// its own, no question before a file is replaced, and the last chosen name remembered and
// proposed at the next use, whether it came from opening or saving.
class FileDialog {
public:
    explicit FileDialog(QString filter);

    std::optional<ChosenFile> showOpen(QWidget* parent);
    std::optional<ChosenFile> showSave(QWidget* parent);

    QString fileName() const { return m_fileName; }

private:
    std::optional<ChosenFile> show(QWidget* parent, DialogMode mode);

    QString m_filter;
    QString m_fileName;
};

}  // namespace toolkit
