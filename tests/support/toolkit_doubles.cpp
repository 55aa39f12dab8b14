#include "toolkit_doubles.h"

std::optional<QString> ScriptedFileDialog::chooseFile(QWidget*, toolkit::DialogMode mode,
                                                      const QStringList& nameFilters,
                                                      const QString& proposedName)
{
    requests << Request{mode, nameFilters, proposedName};
    if (m_answers.isEmpty())
        return std::nullopt;
    return m_answers.takeFirst();
}
