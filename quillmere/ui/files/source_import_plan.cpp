/*
 * Works out what an import would add, describes it and carries it out, as three separate steps
 * over one SourceImport value. planSourceImport only reads the document and fills a slot of the
 * plan's own for each source. describeSourceImport turns the plan into the lines the user answers,
 * and applySourceImport copies the planned slots into the document. The document must not gain
 * sources between planning and applying, because the free places were counted when the plan was
 * made.
 */
#include "source_import_plan.h"

#include "quillmere/document/bibliography_document.h"
#include "quillmere/document/csl_mapping.h"
#include "quillmere/document/csl_variables.h"
#include "quillmere/document/frame_view.h"
#include "quillmere/structure/structure_record.h"
#include "quillmere/ui/layout/slot_layout.h"

#include <QJsonObject>

#include <algorithm>
#include <array>

namespace quillmere {
namespace {

// What an item carries about itself rather than about the work.
constexpr QStringView kBookkeeping[] = {u"id", u"type", u"citation-key"};

QString itemTitle(const QJsonObject& item)
{
    // A title that is missing or not a string reads as empty and gets the placeholder. Line breaks
    // and runs of spaces become single spaces, so a title stays on one line of the summary.
    const QString title = item.value(QStringLiteral("title")).toString().simplified();
    return title.isEmpty() ? QStringLiteral("(no title)") : title;
}

// The item's variables that the kind has no field for (a DOI, an abstract, an editor).
QStringList variablesWithoutPlace(const QJsonObject& item, SourceKind kind)
{
    // For a kind with the variables title and author, an item with id, title and DOI yields only
    // DOI: id is bookkeeping and title has a field.
    const auto variables = cslKind(kind).variables;
    QStringList left;
    for (auto it = item.begin(); it != item.end(); ++it) {
        const QString key = it.key();
        const bool bookkeeping = std::find(std::begin(kBookkeeping), std::end(kBookkeeping), key)
                                 != std::end(kBookkeeping);
        const bool placed = std::any_of(variables.begin(), variables.end(),
                                        [&](const CslVariable& v) { return v.variable == key; });
        if (!bookkeeping && !placed)
            left << key;
    }
    return left;
}

// A structure file holds a text of at most 124 bytes, so a longer one is cut here, where the
// user is told, rather than refused at the next save.
QStringList cutToRecords(SourceSlot& slot, int slotNumber)
{
    QStringList notes;
    const KindDef& kind = slot.def();
    for (int i = 0; i < int(kind.fields.size()); ++i) {
        const QString text = slot.text(i);
        const QString cut = cutToLimit(text, kMaxTextBytes);
        // Equal sizes mean that nothing was cut, so there is nothing to write back or to report.
        if (cut.size() == text.size())
            continue;
        slot.setText(i, cut);
        notes << QStringLiteral("%1 cut to %2 characters")
                     .arg(describeField({slot.kind(), i}, slotNumber))
                     .arg(kMaxTextBytes);
    }
    return notes;
}

// A CSL-JSON bibliography takes every item whole, each in the kind nearest its type.
SourceImport planWholeImport(const QJsonArray& items)
{
    // No places are counted for this form, so refused stays empty and no source gets notes.
    SourceImport plan;
    for (int i = 0; i < items.size(); ++i) {
        const QJsonObject item = items.at(i).toObject();
        PlannedSource source{i + 1, itemTitle(item), SourceSlot(nearestKindForItem(item)), {}};
        source.slot.setItem(item);
        plan.added.push_back(std::move(source));
    }
    return plan;
}

}  // namespace

SourceImport planSourceImport(const QJsonArray& items, const BibliographyDocument& document)
{
    if (document.form() == DocumentForm::CslJson)
        return planWholeImport(items);
    SourceImport plan;
    // Starts from the places already taken and is raised for each planned source, so the items of
    // one import count against each other. With 14 books in the document and a limit of 15, the
    // first new book takes place 14, counted from 0, and raises the count to 15; the second is
    // refused.
    std::array<int, kFrameKindCount> used{};
    for (const KindDef& kind : allKinds())
        used[std::size_t(kindIndex(kind.kind))] = document.usedSlots(kind.kind);
    used[std::size_t(kindIndex(SourceKind::OtherType))] = document.usedSlots(SourceKind::OtherType);

    for (int i = 0; i < items.size(); ++i) {
        const QJsonObject item = items.at(i).toObject();
        const int number = i + 1;
        const SourceKind kind = nearestKindForItem(item);
        int& slotNumber = used[std::size_t(kindIndex(kind))];
        if (slotNumber >= kSlotsPerKind) {
            plan.refused.push_back(
                {number, itemTitle(item),
                 QStringLiteral("%1 has no free place left: a bibliography holds %2 of each kind")
                     .arg(kindName(kind))
                     .arg(kSlotsPerKind)});
            continue;
        }
        PlannedSource source{number, itemTitle(item), SourceSlot(kind), {}};
        if (!isStructureKind(kind)) {
            // A type the structure file has no record for comes whole, until it is saved.
            source.slot.setItem(item);
            source.notes << QStringLiteral("a Quillmere File (.QMF) has no place for its type "
                                           "\"%1\": save as CSL-JSON to keep it")
                                .arg(typeLabel(item.value(u"type").toString()));
            ++slotNumber;
            plan.added.push_back(std::move(source));
            continue;
        }
        // fillSlot comes first because it sets the notes that the later steps add to and the texts
        // that cutToRecords reads and shortens.
        source.notes = fillSlot(item, source.slot);
        const QStringList left = variablesWithoutPlace(item, kind);
        if (!left.isEmpty())
            source.notes << QStringLiteral("no place for %1").arg(left.join(QStringLiteral(", ")));
        source.notes += cutToRecords(source.slot, slotNumber);
        // Raised only after cutToRecords, whose notes name a field by the place this source will
        // take.
        ++slotNumber;
        plan.added.push_back(std::move(source));
    }
    return plan;
}

void applySourceImport(const SourceImport& import, BibliographyDocument& document)
{
    for (const PlannedSource& source : import.added) {
        const SourceKind kind = source.slot.kind();
        // Read before addSource: with three books present the new one gets index 3, while counting
        // afterwards would give 4, one past it.
        const int slotNumber = document.usedSlots(kind);
        if (document.addSource(kind) != BibliographyDocument::AddResult::Added)
            continue;  // the plan was made for this document, so its places are free
        *document.slot(kind, slotNumber) = source.slot;
    }
}

QString describeSourceImport(const SourceImport& import)
{
    // Only a count of 1 takes the singular; 0 gives "0 sources will be added:".
    const auto counted = [](std::size_t count, const char* one, const char* many) {
        return count == 1 ? QString::fromLatin1(one) : QString::fromLatin1(many).arg(count);
    };
    QStringList lines;
    lines << counted(import.added.size(), "1 source will be added:", "%1 sources will be added:");
    for (const PlannedSource& source : import.added) {
        // The title goes in with the last call, so a "%1" inside it is not taken for a place to
        // fill in.
        lines << QStringLiteral("  %1. %2: %3")
                     .arg(source.number)
                     .arg(kindName(source.slot.kind()), source.title);
        for (const QString& note : source.notes)
            lines << QStringLiteral("      %1").arg(note);
    }
    if (!import.refused.empty()) {
        lines << QString()
              << counted(import.refused.size(),
                         "1 item cannot be added:", "%1 items cannot be added:");
        for (const RefusedItem& item : import.refused)
            lines << QStringLiteral("  %1. %2: %3").arg(item.number).arg(item.title, item.reason);
    }
    return lines.join(u'\n');
}

}  // namespace quillmere
