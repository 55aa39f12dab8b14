#include "load_messages.h"

#include <QDir>

#include <algorithm>

namespace quillmere {
namespace {

// A foreign file can have a problem in every record; a message box shows the first few and
// leaves the full list to qmf check.
constexpr qsizetype kProblemsShown = 5;

const QString kUnchanged = QStringLiteral("\n\nThe bibliography you are editing is unchanged.");

QString fileLine(const QString& path)
{
    return QStringLiteral("The file\n    %1\n").arg(QDir::toNativeSeparators(path));
}

}  // namespace

QString loadUnreadableMessage(const QString& path, const QString& reason)
{
    return fileLine(path) + QStringLiteral("cannot be read: %1").arg(reason) + kUnchanged;
}

QString loadRefusedMessage(const QString& path, const StructureProblems& problems)
{
    const QStringList sentences = describeStructureProblems(problems);
    QString message = fileLine(path) + QStringLiteral("cannot be loaded. It is");
    if (sentences.size() <= 1) {
        const QString only = sentences.value(0, QStringLiteral("not a file Quillmere can load"));
        return message + u' ' + only + u'.' + kUnchanged;
    }
    for (const QString& sentence : sentences.first(std::min(kProblemsShown, sentences.size())))
        message += QStringLiteral("\n    ") + sentence;
    if (sentences.size() > kProblemsShown) {
        message += QStringLiteral("\n    and %1 more problems, which \"qmf check\" lists")
                       .arg(sentences.size() - kProblemsShown);
    }
    return message + kUnchanged;
}

}  // namespace quillmere
