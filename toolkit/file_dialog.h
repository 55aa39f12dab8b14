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
    int filter = 0;  // the filter chosen in the dialog, counted from 0 in the filter string
};

// What a dialog hands back: a path and the filter that was chosen with it.
struct DialogChoice {
    QString path;
    int filter = 0;
};

// Turns a filter string in the form "Quillmere File (*.QMF)|*.QMF" (description, bar,
// pattern, repeated) into Qt's name filters.
QStringList nameFiltersFrom(const QString& filter);

// Asks the user for a file, `proposedFilter` chosen at first. Returns the full path and the
// filter chosen, or nothing when cancelled.
class FileDialogBackend {
public:
    virtual ~FileDialogBackend() = default;
    virtual std::optional<DialogChoice> chooseFile(QWidget* parent, DialogMode mode,
                                                   const QStringList& nameFilters,
                                                   const QString& proposedName,
                                                   int proposedFilter) = 0;
};

// Tests put a scripted double here so that nothing ever blocks; null restores the real one.
void setFileDialogBackend(FileDialogBackend* backend);

// One common file dialog object: a filter, no title, start folder or default extension of
// its own, no question before a file is replaced, and the last chosen name and filter
// remembered and proposed at the next use, whether they came from opening or saving.
class FileDialog {
public:
    explicit FileDialog(QString filter);

    std::optional<ChosenFile> showOpen(QWidget* parent);
    std::optional<ChosenFile> showSave(QWidget* parent);
    // Proposes `name` in `filter` this time.
    std::optional<ChosenFile> showSave(QWidget* parent, const QString& name, int filter);

    QString fileName() const { return m_fileName; }

private:
    std::optional<ChosenFile> show(QWidget* parent, DialogMode mode);

    QString m_filter;
    QString m_fileName;
    int m_filterChosen = 0;
};

}  // namespace toolkit
