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

QString extensionFieldsLostMessage()
{
    return QStringLiteral("The Periodical Title and Page(s) of electronic periodicals and the "
                          "Page(s) of CD-ROMs cannot be kept in this file: the records where "
                          "Quillmere keeps them hold another program's data, which was saved "
                          "as it was. Everything else was saved.");
}

QString writeFailedMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("The bibliography could not be saved to\n    %1\n"
                          "Reason: %2\n\nA file that was there before is unchanged.")
        .arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace quillmere
