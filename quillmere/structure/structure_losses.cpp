#include "structure_losses.h"

#include "quillmere/document/csl_items.h"
#include "quillmere/document/csl_mapping.h"
#include "quillmere/document/csl_name.h"
#include "quillmere/document/csl_variables.h"
#include "quillmere/document/frame_view.h"
#include "structure_record.h"

#include "toolkit/text/windows1252.h"

#include <QJsonArray>
#include <QJsonObject>

#include <array>

namespace quillmere {
namespace {

const QString kId = QStringLiteral("id");
const QString kType = QStringLiteral("type");

// The same value, a number and the text of that number alike.
bool sameValue(const QJsonValue& a, const QJsonValue& b)
{
    if (a.isDouble() || b.isDouble())
        return variableText(a) == variableText(b);
    return a == b;
}

void noteNames(const QString& variable, const QJsonArray& whole, const QJsonArray& framed,
               SourceLosses& losses)
{
    if (framed.isEmpty()) {
        losses.names.push_back({variable, int(whole.size()), true});
        return;
    }
    if (whole.size() > 1)
        losses.names.push_back({variable, int(whole.size()) - 1, false});
    const QString full = whole.first().toObject().value(u"given").toString();
    const QString kept = framed.first().toObject().value(u"given").toString();
    if (variable == u"author" && full != kept && !full.isEmpty())
        losses.givenName = full;
}

// The variables of the whole item that the frame's item lacks or holds otherwise.
void noteVariables(const QJsonObject& whole, const QJsonObject& framed, SourceLosses& losses)
{
    for (auto it = whole.begin(); it != whole.end(); ++it) {
        const QString& key = it.key();
        if (key == kId || key == kType)
            continue;
        const QJsonValue framedValue = framed.value(key);
        const CslVariableDef* def = findCslVariable(key);
        if (def && def->value == CslValue::Name && it->isArray())
            noteNames(key, it->toArray(), framedValue.toArray(), losses);
        else if (!sameValue(*it, framedValue))
            losses.variables << key;
    }
}

void noteChangedTexts(const SourceSlot& slot, SourceLosses& losses)
{
    for (int i = 0; i < int(slot.def().fields.size()); ++i) {
        const QString& text = slot.text(i);
        toolkit::Windows1252Text stored = toolkit::toWindows1252(text);
        if (!stored.exact)
            losses.changedTexts.push_back(
                {FieldRef{slot.kind(), i}, text, toolkit::fromWindows1252(stored.bytes)});
    }
}

void noteCutTexts(const SourceSlot& slot, SourceLosses& losses)
{
    for (int i = 0; i < int(slot.def().fields.size()); ++i) {
        if (toolkit::windows1252Length(slot.text(i)) > kMaxTextBytes)
            losses.cutTexts.push_back(FieldRef{slot.kind(), i});
    }
}

// The losses of a source before any is noted: which source it is.
SourceLosses lossesNaming(const SourceSlot& slot, int position, const QJsonObject& whole)
{
    SourceLosses losses;
    losses.position = position;
    losses.kind = slot.kind();
    losses.title = whole.value(u"title").toString().simplified();
    return losses;
}

// `stored` is where the source stands in the structure file, whose sources read back with the
// id of that position: a key that is that id is not lost.
// `shortened`: the file takes texts too long for a record cut to fit.
SourceLosses lossesOf(const SourceSlot& slot, int position, int stored, bool dropped,
                      bool shortened)
{
    const QJsonObject whole = slot.item();
    SourceLosses losses = lossesNaming(slot, position, whole);
    losses.dropped = dropped;
    if (!isStructureKind(slot.kind()))
        losses.type = whole.value(kType).toString();
    if (!dropped) {
        const QJsonObject framed = frameItem(slot);
        const QString type = whole.value(kType).toString();
        if (canonicalCslType(type) != cslKind(slot.kind()).type)
            losses.type = type;
        const QString key = itemKey(whole);
        if (key != positionId(stored))
            losses.key = key;
        noteVariables(whole, framed, losses);
        noteChangedTexts(slot, losses);
        if (shortened)
            noteCutTexts(slot, losses);
    }
    return losses;
}

// For each position, whether a structure file has a place for its source: the first fifteen of
// each kind, in order.
std::vector<bool> placedPositions(const BibliographyDocument& document)
{
    std::vector<bool> placed(std::size_t(std::max(document.count(), 0)), false);
    std::array<int, kFrameKindCount> taken{};
    for (int p = 0; p < document.count(); ++p) {
        const std::optional<SlotRef> source = document.sourceAt(p);
        if (source && isStructureKind(source->kind)
            && taken[std::size_t(kindIndex(source->kind))]++ < kSlotsPerKind)
            placed[std::size_t(p)] = true;
    }
    return placed;
}

// For each position, where the structure file keeps its source: its own place in a document
// the file takes as it stands, else its place among the sources kept; -1 for one left out.
std::vector<int> storedPositions(const BibliographyDocument& document, bool ownForm)
{
    const std::vector<bool> placed = placedPositions(document);
    std::vector<int> stored(placed.size(), -1);
    int kept = 0;
    for (int p = 0; p < document.count(); ++p) {
        if (!document.sourceAt(p))
            continue;
        if (ownForm)
            stored[std::size_t(p)] = p;
        else if (placed[std::size_t(p)])
            stored[std::size_t(p)] = kept++;
    }
    return stored;
}

// What the structure file loses of `slot`, the source at `position`, kept at `stored` (-1: left
// out). A structure file's own sources lose nothing but what a user added beyond their fields,
// and characters: it keeps their places as they are.
SourceLosses lossesAt(const SourceSlot& slot, int position, bool ownForm, int stored)
{
    if (!ownForm || slot.holdsWholeItem())
        return lossesOf(slot, position, stored, stored < 0, !ownForm);
    SourceLosses losses = lossesNaming(slot, position, slot.item());
    noteChangedTexts(slot, losses);
    return losses;
}

}  // namespace

bool structureTakesAsItStands(const BibliographyDocument& document)
{
    if (document.form() != DocumentForm::Structure)
        return false;
    for (int p = 0; p < document.count(); ++p) {
        const std::optional<SlotRef> source = document.sourceAt(p);
        if (source && !isStructureKind(source->kind))
            return false;
    }
    return true;
}

StructureLosses structureLosses(const BibliographyDocument& document)
{
    StructureLosses result;
    result.count = document.count();
    const bool ownForm = structureTakesAsItStands(document);
    const std::vector<int> stored = storedPositions(document, ownForm);
    for (int p = 0; p < document.count(); ++p) {
        const std::optional<SlotRef> source = document.sourceAt(p);
        if (!source)
            continue;
        SourceLosses losses = lossesAt(document.slot(*source), p, ownForm, stored[std::size_t(p)]);
        if (!losses.empty())
            result.sources.push_back(std::move(losses));
    }
    return result;
}

SourceLosses sourceLosses(const BibliographyDocument& document, int position,
                          const SourceSlot& slot)
{
    const bool ownForm = structureTakesAsItStands(document);
    const std::vector<int> stored = storedPositions(document, ownForm);
    const bool inList = position >= 0 && position < int(stored.size());
    return lossesAt(slot, position, ownForm, inList ? stored[std::size_t(position)] : -1);
}

BibliographyDocument structureProjection(const BibliographyDocument& document)
{
    if (structureTakesAsItStands(document))
        return document;
    BibliographyDocument projected;
    const std::vector<bool> placed = placedPositions(document);
    int current = 0;
    for (int p = 0; p < document.count(); ++p) {
        if (!placed[std::size_t(p)])
            continue;
        const SlotRef source = *document.sourceAt(p);
        projected.addSource(source.kind);
        SourceSlot& slot = projected.slot(*projected.currentSource());
        slot = document.slot(source);
        slot.forgetItem();
        if (p <= document.currentPosition())
            current = projected.count() - 1;
    }
    projected.goTo(current);
    if (projected.count() == 0)
        projected.settle();
    return projected;
}

std::optional<int> positionOfStoredSource(const BibliographyDocument& document, SlotRef stored)
{
    const bool asItStands = structureTakesAsItStands(document);
    // The projection hands out each kind's slots from the first, in the order of the list.
    const std::vector<bool> placed = asItStands ? std::vector<bool>() : placedPositions(document);
    int ofKind = 0;
    for (int p = 0; p < document.count(); ++p) {
        const std::optional<SlotRef> source = document.sourceAt(p);
        if (!source)
            continue;
        if (asItStands) {
            if (*source == stored)
                return p;
        } else if (placed[std::size_t(p)] && source->kind == stored.kind
                   && ofKind++ == stored.slot) {
            return p;
        }
    }
    return std::nullopt;
}

}  // namespace quillmere
