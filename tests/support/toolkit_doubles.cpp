/*
 * Answers a file dialog from the scripted queue, oldest answer first.
 */
#include "toolkit_doubles.h"

std::optional<toolkit::DialogChoice> ScriptedFileDialog::chooseFile(QWidget*,
                                                                    toolkit::DialogMode mode,
                                                                    const QStringList& nameFilters,
                                                                    const QString& proposedName,
                                                                    int proposedFilter)
{
    // Recorded before the queue is checked, so a dialog without an answer still leaves its
    // request.
    requests << Request{mode, nameFilters, proposedName, proposedFilter};
    if (m_answers.isEmpty())
        return std::nullopt;
    // A scripted Cancel is itself an empty optional.
    return m_answers.takeFirst();
}
