#include "commands.h"

#include "quillmere/document/bibliography_document.h"
#include "quillmere/document/csl_items.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qmf {
namespace {

QJsonObject slotObject(const quillmere::SourceSlot& slot)
{
    QJsonObject fields;
    for (int i = 0; i < int(slot.def().fields.size()); ++i) {
        const bool isCheck = slot.def().fields[std::size_t(i)].isCheckBox();
        fields.insert(quillmere::controlName({slot.kind(), i}),
                      isCheck ? QJsonValue(slot.checkState(i)) : QJsonValue(slot.text(i)));
    }
    return fields;
}

// Whether the load took the three fields from the extension records (kept), found them
// written for a document that has changed since (outdated), or found none (absent). Older
// readers ignore those records, so a file loads anywhere either way.
QString extensionName(quillmere::ExtensionState state)
{
    switch (state) {
    case quillmere::ExtensionState::Kept:
        return QStringLiteral("kept");
    case quillmere::ExtensionState::Outdated:
        return QStringLiteral("outdated");
    case quillmere::ExtensionState::Absent:
        break;
    }
    return QStringLiteral("absent");
}

QJsonValue storedValue(const quillmere::StructureValue& value)
{
    return value.isInteger() ? QJsonValue(value.integerValue()) : QJsonValue(value.textValue());
}

// Everything a structure file says, by the names the program gives it, in one JSON object
// whose keys sort the same way every time, so that two dumps can be compared line by line.
QJsonObject dumpObject(const LoadedStructure& loaded)
{
    const quillmere::BibliographyDocument& document = loaded.document;
    QJsonObject usedSlots;
    QJsonObject kindSlotsByPrefix;
    for (const quillmere::KindDef& kind : quillmere::allKinds()) {
        usedSlots.insert(kind.prefix, document.usedSlots(kind.kind));
        QJsonArray kindSlots;
        for (int slot = 0; slot < quillmere::kSlotsPerKind; ++slot)
            kindSlots.append(slotObject(*document.slot(kind.kind, slot)));
        kindSlotsByPrefix.insert(kind.prefix, kindSlots);
    }
    QJsonArray positions;
    for (int position = 0; position < quillmere::kStoredPositions; ++position) {
        positions.append(QJsonObject{{QStringLiteral("kind"), document.positionKind(position)},
                                     {QStringLiteral("slot"), document.positionSlot(position)}});
    }
    // What the load took no field from: the spare records past the extension, and all of
    // them when the extension was not taken.
    const int firstUnused = loaded.extension == quillmere::ExtensionState::Kept
                                ? quillmere::kExtensionEnd
                                : quillmere::kFirstSpareRecord;
    QJsonObject unusedRecords;
    for (int record = firstUnused; record < quillmere::kRecordCount; ++record) {
        const quillmere::StructureValue& value = loaded.file.staging()[record];
        if (!value.isEmpty())
            unusedRecords.insert(QString::number(record), storedValue(value));
    }
    return QJsonObject{
        {QStringLiteral("currentPosition"), document.currentPosition()},
        {QStringLiteral("count"), document.count()},
        {QStringLiteral("usedSlots"), usedSlots},
        {QStringLiteral("positions"), positions},
        {QStringLiteral("slots"), kindSlotsByPrefix},
        {QStringLiteral("extension"), extensionName(loaded.extension)},
        {QStringLiteral("unusedRecords"), unusedRecords},
    };
}

// A CSL-JSON bibliography has no records and no fixed places: each of its sources in order, the
// kind and slot it is shown in, its frame's fields and its whole item as the file holds it.
QJsonObject cslJsonDumpObject(const quillmere::BibliographyDocument& document)
{
    QJsonArray sources;
    for (int position = 0; position < document.count(); ++position) {
        const std::optional<quillmere::SlotRef> source = document.sourceAt(position);
        if (!source)
            continue;
        sources.append(QJsonObject{
            {QStringLiteral("kind"), quillmere::kindDef(source->kind).prefix.toString()},
            {QStringLiteral("slot"), source->slot},
            {QStringLiteral("fields"), slotObject(document.slot(*source))},
            {QStringLiteral("item"), *quillmere::cslItemAt(document, position)},
        });
    }
    return QJsonObject{
        {QStringLiteral("form"), QStringLiteral("csl-json")},
        {QStringLiteral("count"), document.count()},
        {QStringLiteral("sources"), sources},
    };
}

}  // namespace

void addDumpOptions(QCommandLineParser& parser) { addStructureFileOptions(parser); }

ExitStatus runDump(const QCommandLineParser& parser, Console& console)
{
    return withStructureFile(parser, console, [&](const QString&, const LoadedStructure& loaded) {
        const bool cslJson = loaded.document.form() == quillmere::DocumentForm::CslJson;
        const QJsonObject dump = cslJson ? cslJsonDumpObject(loaded.document) : dumpObject(loaded);
        const QByteArray json = QJsonDocument(dump).toJson(QJsonDocument::Indented);
        return console.deliver(outputPath(parser), json);
    });
}

}  // namespace qmf
