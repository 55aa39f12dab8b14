#include "commands.h"
#include "structure_input.h"

#include "quillmere/document/frame_view.h"
#include "quillmere/interchange/interchange.h"
#include "quillmere/structure/structure_writer.h"
#include "quillmere/ui/layout/slot_layout.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace qmf {
namespace {

namespace interchange = quillmere::interchange;

const QString kFrom = QStringLiteral("from");

// Reference managers export a few megabytes for thousands of items; anything far beyond is
// not a list of references.
constexpr qint64 kMaxItemsFileSize = 64 * 1024 * 1024;

// How messages name an item: its number in the input and its id, where it has one.
QString itemName(int number, const QJsonObject& item)
{
    const QString id = item.value(QStringLiteral("id")).toVariant().toString();
    return id.isEmpty() ? QStringLiteral("item %1").arg(number)
                        : QStringLiteral("item %1 (\"%2\")").arg(number).arg(id);
}

struct SlotKey {
    quillmere::SourceKind kind;
    int slot;
    auto operator<=>(const SlotKey&) const = default;
};

// The document the items make, and which item went into which slot.
struct ImportedDocument {
    quillmere::BibliographyDocument document;
    std::map<SlotKey, QString> itemOfSlot;
};

std::optional<ImportedDocument> documentFromItems(const QString& path, const QJsonArray& items,
                                                  Console& console)
{
    ImportedDocument imported;
    quillmere::BibliographyDocument& document = imported.document;
    for (int i = 0; i < items.size(); ++i) {
        const QJsonObject item = items.at(i).toObject();
        const QString name = itemName(i + 1, item);
        const auto kind = quillmere::kindForItem(item);
        if (!kind) {
            console.message(path, QStringLiteral("%1: no kind of source fits type \"%2\", skipped")
                                      .arg(name, item.value(QStringLiteral("type")).toString()));
            continue;
        }
        const int slotNumber = document.usedSlots(*kind);
        if (document.addSource(*kind) != quillmere::BibliographyDocument::AddResult::Added) {
            console.message(path, QStringLiteral("%1: a structure file holds %2 sources of "
                                                 "each kind, and this is one more; nothing written")
                                      .arg(name)
                                      .arg(quillmere::kSlotsPerKind));
            return std::nullopt;
        }
        quillmere::SourceSlot& slot = *document.slot(*kind, slotNumber);
        for (const QString& note : quillmere::fillSlot(item, slot))
            console.message(path, name + QStringLiteral(": ") + note);
        imported.itemOfSlot[{*kind, slotNumber}] = name;
    }
    // Quillmere opens the file at its first source.
    document.setCurrentPosition(0);
    return imported;
}

// A text too long for its record refuses the whole import; characters outside the file's
// code page are kept as '?' and said so.
void reportUnstorable(const QString& path, const ImportedDocument& imported,
                      const quillmere::UnstorableTexts& texts, Console& console)
{
    for (const quillmere::UnstorableText& text : texts) {
        const auto item = imported.itemOfSlot.find({text.field.kind, text.slot});
        const QString name = item == imported.itemOfSlot.end() ? QString() : item->second;
        const QString field = quillmere::describeField(text.field, text.slot);
        if (text.reason == quillmere::UnstorableText::Reason::TooLong) {
            console.message(path, QStringLiteral("%1: %2 is longer than a structure file "
                                                 "can hold (124 bytes); nothing written")
                                      .arg(name, field));
        } else {
            console.message(path, QStringLiteral("%1: %2 holds characters outside Windows-1252, "
                                                 "stored as ?")
                                      .arg(name, field));
        }
    }
}

std::optional<QJsonArray> cslJsonItems(const QString& path, const QByteArray& bytes,
                                       Console& console)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (json.isNull()) {
        console.message(path, QStringLiteral("not JSON: %1 at byte %2")
                                  .arg(error.errorString())
                                  .arg(error.offset));
        return std::nullopt;
    }
    if (!json.isArray()) {
        console.message(path, QStringLiteral("not CSL-JSON: expected an array of items"));
        return std::nullopt;
    }
    return json.array();
}

// A file whose extension names no other format is read as CSL-JSON, as it always was.
std::optional<QJsonArray> readItems(const QString& path, const interchange::InterchangeFormat* from,
                                    Console& console)
{
    const auto bytes = readWholeFile(path, kMaxItemsFileSize, console);
    if (!bytes)
        return std::nullopt;
    if (!from)
        from = interchange::formatForFile(path, *bytes);
    if (!from || from->engine == interchange::Engine::CslJson)
        return cslJsonItems(path, *bytes, console);
    const interchange::ReadItems read = interchange::readItems(*bytes, *from);
    for (const interchange::InterchangeProblem& problem : read.problems)
        console.message(path, interchange::describeProblem(problem));
    if (!read.readable)
        return std::nullopt;
    return read.items;
}

}  // namespace

void addImportOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("IN"),
                                 QStringLiteral("The bibliography to read: CSL-JSON, or a format "
                                                "its extension names."));
    addOutputOptions(parser, QStringLiteral("The structure file to make (required); - for "
                                            "standard output when it is not a terminal."));
    parser.addOption({kFrom,
                      QStringLiteral("The format of IN, when its extension does not say it: %1.")
                          .arg(helpList(interchange::formatNames(false))),
                      QStringLiteral("FORMAT")});
}

ExitStatus runImport(const QCommandLineParser& parser, Console& console)
{
    const auto in = singleFileArgument(parser, console);
    if (!in)
        return WrongUsage;
    const QString out = outputPath(parser);
    if (out.isEmpty())
        return console.usageError(QStringLiteral("import needs -o OUT.QMF"));
    const interchange::InterchangeFormat* from = interchange::formatNamed(parser.value(kFrom));
    if (parser.isSet(kFrom) && (!from || !from->readable())) {
        return console.usageError(QStringLiteral("unknown format '%1', expected %2")
                                      .arg(parser.value(kFrom), interchange::formatNames(false)));
    }
    if (const ExitStatus refused = checkStructureOutput(parser, {*in}, console))
        return refused;
    const auto items = readItems(*in, from, console);
    if (!items)
        return FileUnusable;
    const auto imported = documentFromItems(*in, *items, console);
    if (!imported)
        return FileUnusable;
    // The staging array of a new file: nothing of another file's is carried into it.
    quillmere::StagingArray staging;
    const quillmere::EncodedStructure encoded =
        quillmere::encodeDocument(imported->document, staging, quillmere::OverLongTexts::Refuse);
    reportUnstorable(*in, *imported, encoded.unstorable, console);
    if (encoded.image.isEmpty())
        return FileUnusable;
    return console.deliver(out, encoded.image);
}

}  // namespace qmf
