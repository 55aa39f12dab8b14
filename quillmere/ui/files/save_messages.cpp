/*
 * Turns a save's list of unstorable texts into messages for the user. A message about texts picks
 * the entries with one reason, and namedFields resolves each through nameField against the
 * document, then sorts them. nameList or replacementList turns the result into indented lines that
 * follow the message's opening sentence. The document must still hold the texts as they were when
 * saved, since names and texts are read from it and not from the file.
 */
#include "save_messages.h"

#include "quillmere/structure/structure_losses.h"
#include "quillmere/ui/layout/slot_layout.h"
#include "toolkit/text/windows1252.h"

#include <QDir>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace quillmere {
namespace {

using Reason = UnstorableText::Reason;

// One field a save names: where the user finds it, and its text as the document holds it.
struct NamedField {
    std::optional<int> position;  // nothing for a source removed from the list
    int fieldIndex = 0;
    QString name;
    QString text;
};

NamedField nameField(const UnstorableText& stored, const BibliographyDocument& document)
{
    const SlotRef storedSlot{stored.field.kind, stored.slot};
    NamedField named{positionOfStoredSource(document, storedSlot), stored.field.index, {}, {}};
    const QString kind = kindName(stored.field.kind);
    // The position decides which slot is read: a listed source goes through the slot the document
    // gives for that position, a removed one through the slot number in the entry.
    if (!named.position) {
        // A removed source's slot keeps its texts in a structure file of its own.
        named.name =
            QStringLiteral("a removed %1, %2").arg(kind, fieldLabel(stored.field, stored.slot));
        // When the document has no such slot, the text stays empty and the field is still named.
        if (const SourceSlot* slot = document.slot(stored.field.kind, stored.slot))
            named.text = slot->text(stored.field.index);
        return named;
    }
    const SlotRef shown = *document.sourceAt(*named.position);
    // Positions count from 0, so position 4 among 9 sources reads "source 5 of 9".
    named.name = QStringLiteral("source %1 of %2, %3, %4")
                     .arg(*named.position + 1)
                     .arg(document.count())
                     .arg(kind, fieldLabel(stored.field, shown.slot));
    named.text = document.slot(shown).text(stored.field.index);
    return named;
}

// The fields of `reason`, in the order of the list, removed sources last.
std::vector<NamedField> namedFields(const UnstorableTexts& texts, Reason reason,
                                    const BibliographyDocument& document)
{
    std::vector<NamedField> fields;
    for (const UnstorableText& text : texts) {
        if (text.reason == reason)
            fields.push_back(nameField(text, document));
    }
    // Sources without a position compare as the largest int and so land last: positions none, 4, 0
    // come out as 0, 4, none. Within one source the field index decides, and the stable sort keeps
    // the incoming order for equal keys, such as the same field of two removed sources.
    std::stable_sort(fields.begin(), fields.end(), [](const NamedField& a, const NamedField& b) {
        const int far = std::numeric_limits<int>::max();
        return std::pair(a.position.value_or(far), a.fieldIndex)
               < std::pair(b.position.value_or(far), b.fieldIndex);
    });
    return fields;
}

QString nameList(const std::vector<NamedField>& fields)
{
    QString list;
    for (const NamedField& field : fields)
        list += QStringLiteral("\n    ") + field.name;
    return list;
}

// "'Erdős' saved as 'Erd?s'".
QString replacementList(const std::vector<NamedField>& fields)
{
    QString list;
    for (const NamedField& field : fields) {
        // Encoding and decoding again yields the text as the file's character set can hold it,
        // without reading the file.
        const QString stored = toolkit::fromWindows1252(toolkit::toWindows1252(field.text).bytes);
        // One call with three arguments keeps a "%1" typed into a field as it is; chained calls
        // could take it for a place to fill in.
        list += QStringLiteral("\n    %1: '%2' saved as '%3'").arg(field.name, field.text, stored);
    }
    return list;
}

}  // namespace

QString textsTooLongMessage(const UnstorableTexts& texts, const BibliographyDocument& document)
{
    return QStringLiteral("The bibliography was not saved. A structure file holds at most 124 "
                          "characters per field, and these fields hold more:")
           + nameList(namedFields(texts, Reason::TooLong, document));
}

QString textsChangedMessage(const UnstorableTexts& texts, const BibliographyDocument& document)
{
    const QString shortened = nameList(namedFields(texts, Reason::TooLong, document));
    const QString replaced = replacementList(namedFields(texts, Reason::Replaced, document));
    QString message;
    // Each line of the list starts with a line break, so an empty string means no field had this
    // reason, and the heading needs no break of its own.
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
