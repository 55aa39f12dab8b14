/*
 * Shows open and save dialogs and hands back the chosen path, its bare file name and the index of
 * the chosen filter. A FileDialog remembers one path and filter for opening and saving alike and
 * proposes them the next time. Each call converts the filter string, asks the replaceable backend
 * and stores what comes back.
 */
#include "file_dialog.h"

#include "top_level_window.h"

#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

namespace toolkit {
namespace {

class QtFileDialog final : public FileDialogBackend {
public:
    std::optional<DialogChoice> chooseFile(QWidget* parent, DialogMode mode,
                                           const QStringList& nameFilters,
                                           const QString& proposedName, int proposedFilter) override
    {
        QFileDialog dialog(parent);
        const bool save = mode == DialogMode::Save;
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // Saving can therefore return the path of an existing file without the user having been
        // asked about it.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilters(nameFilters);
        dialog.selectNameFilter(nameFilters.value(proposedFilter));
        if (!proposedName.isEmpty())
            dialog.selectFile(proposedName);
        const FocusReturn focusBack(parent);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        // The filter comes back as text and is looked up in the list; text that is not found gives
        // -1, which becomes 0, the first filter.
        return DialogChoice{dialog.selectedFiles().constFirst(),
                            int(std::max<qsizetype>(nameFilters.indexOf(
                                                        dialog.selectedNameFilter()),
                                                    0))};
    }
};

QtFileDialog g_qtFileDialog;
FileDialogBackend* g_backend = &g_qtFileDialog;

}  // namespace

QStringList nameFiltersFrom(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList result;
    // Parts pair up as description and pattern: "Text|*.txt|All|*.*" gives "Text (*.txt)" and "All
    // (*.*)". A description already ending in "(*.txt)" is kept as it is, and a last part without
    // a partner is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString& pattern = parts[i + 1];
        const QString shownPattern = u'(' + pattern + u')';
        result << (description.endsWith(shownPattern) ? description
                                                      : description + u' ' + shownPattern);
    }
    return result;
}

void setFileDialogBackend(FileDialogBackend* backend)
{
    g_backend = backend ? backend : &g_qtFileDialog;
}

FileDialog::FileDialog(QString filter)
    : m_filter(std::move(filter))
{
}

std::optional<ChosenFile> FileDialog::showOpen(QWidget* parent)
{
    return show(parent, DialogMode::Open);
}

std::optional<ChosenFile> FileDialog::showSave(QWidget* parent)
{
    return show(parent, DialogMode::Save);
}

std::optional<ChosenFile> FileDialog::showSave(QWidget* parent, const QString& name, int filter)
{
    // These replace the remembered values before the dialog opens, so they stay even if the user
    // cancels.
    m_fileName = name;
    m_filterChosen = filter;
    return show(parent, DialogMode::Save);
}

std::optional<ChosenFile> FileDialog::show(QWidget* parent, DialogMode mode)
{
    const std::optional<DialogChoice> choice =
        g_backend->chooseFile(parent, mode, nameFiltersFrom(m_filter), m_fileName, m_filterChosen);
    // Cancelling returns before the assignments below, which leaves the remembered path and filter
    // as they were.
    if (!choice || choice->path.isEmpty())
        return std::nullopt;
    m_fileName = choice->path;
    m_filterChosen = choice->filter;
    return ChosenFile{choice->path, QFileInfo(choice->path).fileName(), choice->filter};
}

}  // namespace toolkit
