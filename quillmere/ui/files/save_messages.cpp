#include "save_messages.h"

#include "quillmere/ui/layout/slot_layout.h"

#include <QDir>

#include <algorithm>

namespace quillmere {
namespace {

using Reason = UnstorableText::Reason;

QString fieldList(const UnstorableTexts& texts, Reason reason)
{
    QString list;
    for (const UnstorableText& text : texts) {
        if (text.reason == reason)
            list += QStringLiteral("\n    ") + describeField(text.field, text.slot);
    }
    return list;
}

}  // namespace

QString textsTooLongMessage(const UnstorableTexts& texts)
{
    return QStringLiteral("The bibliography was not saved. A structure file holds at most 124 "
                          "characters per field, and these fields hold more:")
           + fieldList(texts, Reason::TooLong);
}

QString textsChangedMessage(const UnstorableTexts& texts)
{
    const QString shortened = fieldList(texts, Reason::TooLong);
    const QString replaced = fieldList(texts, Reason::Replaced);
    QString message;
    if (!shortened.isEmpty()) {
        message += QStringLiteral("These fields held more than 124 characters and were saved "
                                  "shortened to 124:")
                   + shortened;
    }
    if (!replaced.isEmpty()) {
        if (!message.isEmpty())
            message += QStringLiteral("\n\n");
        message += QStringLiteral("These fields hold characters that a structure file cannot "
                                  "store; each was saved as \"?\":")
                   + replaced;
    }
    return message;
}

QString writeFailedMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("The bibliography could not be saved to\n    %1\n"
                          "Reason: %2\n\nA file that was there before is unchanged.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString loadRefusedMessage(const QString& path, const StructureLoad& load)
{
    // A foreign file can be wrong in every record; the first few say what it is.
    constexpr qsizetype kShownProblems = 5;
    QString message = QStringLiteral("The bibliography could not be loaded from\n    %1\n")
                          .arg(QDir::toNativeSeparators(path));
    if (!load.error.isEmpty())
        return message + QStringLiteral("Reason: %1").arg(load.error);
    message += QStringLiteral("It is no Quillmere structure file, or it is damaged:");
    for (qsizetype i = 0; i < std::min(load.problems.size(), kShownProblems); ++i)
        message += QStringLiteral("\n    ") + describeStructureProblem(load.problems[i]);
    if (load.problems.size() > kShownProblems)
        message += QStringLiteral("\n    and %1 more").arg(load.problems.size() - kShownProblems);
    return message + QStringLiteral("\n\nThe bibliography you were editing is unchanged.");
}

}  // namespace quillmere
