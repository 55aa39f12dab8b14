#pragma once

#include "quillmere/document/bibliography_document.h"
#include "quillmere/structure/staging_fill.h"
#include "quillmere/structure/structure_layout.h"
#include "quillmere/structure/structure_writer.h"

#include "quillmere/structure/structure_problem.h"

#include <QByteArray>
#include <QtEndian>

#include <functional>
#include <vector>

// Small builders shared by the structure tests, benchmark and fuzzer seeds: a bibliography
// that uses every field, the file image of a document, and raw access to its records.
namespace structure_fixtures {

// A text that names where it lives, so a value in the wrong place shows up.
inline QString fieldText(int kind, int slot, QStringView name)
{
    return QStringLiteral("%1/%2/%3").arg(name).arg(kind).arg(slot);
}

// All 150 sources, every text field filled (cut to its limit by the slot), the check boxes
// ticked in odd slots, and an order that is not the order of adding.
inline void fillEverySource(quillmere::BibliographyDocument& document)
{
    using namespace quillmere;
    for (int slot = 0; slot < kSlotsPerKind; ++slot) {
        for (int kind = 1; kind <= kKindCount; ++kind)
            document.addSource(kind);
    }
    for (int kind = 1; kind <= kKindCount; ++kind) {
        for (int s = 0; s < kSlotsPerKind; ++s) {
            SourceSlot& slot = *document.slot(kind, s);
            for (int f = 0; f < int(slot.kind().fields.size()); ++f) {
                const FieldSpec& field = slot.kind().fields[f];
                if (field.isCheckBox())
                    slot.setCheckState(f, s % 2);
                else
                    slot.setText(f, fieldText(kind, s, field.controlName));
            }
        }
    }
    document.goTo(37);
}

// The file a save writes for `document`, over-long texts shortened.
inline QByteArray imageOf(const quillmere::BibliographyDocument& document)
{
    quillmere::StagingArray staging;
    quillmere::fillStagingArray(document, staging);
    return *quillmere::encodeStagingArray(staging, quillmere::OverLongTexts::Shorten);
}

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}

inline QByteArray recordOf(const QByteArray& image, int record)
{
    return image.mid(qsizetype(record) * quillmere::kRecordSize, quillmere::kRecordSize);
}

inline quint16 wordAt(const QByteArray& image, qsizetype offset)
{
    return qFromLittleEndian<quint16>(image.constData() + offset);
}

// Overwrites the start of a record with raw bytes.
inline void patchRecord(QByteArray& image, int record, const QByteArray& bytes)
{
    image.replace(qsizetype(record) * quillmere::kRecordSize, bytes.size(), bytes);
}

inline QByteArray integerRecord(qint16 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint16>(2, bytes.data());
    qToLittleEndian<quint16>(quint16(value), bytes.data() + 2);
    return bytes;
}

inline QByteArray textRecord(const QByteArray& text)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint16>(8, bytes.data());
    qToLittleEndian<quint16>(quint16(text.size()), bytes.data() + 2);
    return bytes + text;
}

// Damaged or unsound files, each made from a sound full file, with the one problem that
// a check reports for it.
struct DamagedFile {
    const char* what;
    std::function<void(QByteArray&)> damage;
    quillmere::StructureProblem problem;
};

inline std::vector<DamagedFile> damagedFiles()
{
    using quillmere::StructureFault;
    return {
        {"unknown tag", [](QByteArray& i) { patchRecord(i, 900, QByteArray("\x05\x00", 2)); },
         {900, StructureFault::UnknownTag}},
        {"length over 124",
         [](QByteArray& i) { patchRecord(i, 415, textRecord(QByteArray(125, 'a')).left(4)); },
         {415, StructureFault::TextTooLong}},
        {"no number", [](QByteArray& i) { patchRecord(i, 1, textRecord("many")); },
         {1, StructureFault::NotANumber}},
        {"check box 3", [](QByteArray& i) { patchRecord(i, 714, integerRecord(3)); },
         {714, StructureFault::CheckBoxOutOfRange}},
        {"check box -1", [](QByteArray& i) { patchRecord(i, 1149, integerRecord(-1)); },
         {1149, StructureFault::CheckBoxOutOfRange}},
        {"ends before record 1999's value", [](QByteArray& i) { i.chop(127); },
         {1999, StructureFault::FileEndsEarly}},
        {"empty file", [](QByteArray& i) { i.clear(); }, {0, StructureFault::FileEndsEarly}},
        {"count 151", [](QByteArray& i) { patchRecord(i, 1, integerRecord(151)); },
         {1, StructureFault::CountOutOfRange}},
        {"count -1", [](QByteArray& i) { patchRecord(i, 1, integerRecord(-1)); },
         {1, StructureFault::CountOutOfRange}},
        {"kind 11", [](QByteArray& i) { patchRecord(i, 12 + 200, integerRecord(11)); },
         {212, StructureFault::KindOutOfRange}},
        {"slot 15", [](QByteArray& i) { patchRecord(i, 213 + 4, integerRecord(15)); },
         {217, StructureFault::SlotOutOfRange}},
        {"used 16", [](QByteArray& i) { patchRecord(i, 11, integerRecord(16)); },
         {11, StructureFault::UsedSlotsOutOfRange}},
        {"current -2", [](QByteArray& i) { patchRecord(i, 0, integerRecord(-2)); },
         {0, StructureFault::CurrentOutOfRange}},
        {"current at count", [](QByteArray& i) { patchRecord(i, 0, integerRecord(150)); },
         {0, StructureFault::CurrentOutOfRange}},
    };
}

}  // namespace structure_fixtures
