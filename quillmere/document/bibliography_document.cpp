/*
 * Keeps a bibliography in two layers: a store per kind holds the slots with their field values,
 * and two parallel lists, m_kinds and m_slots, say which slot stands at each position. Adding
 * takes a kind's next slot and appends a position; removing closes the gap in the lists and leaves
 * the stores alone. sourceAt turns a position back into a slot reference. Changes to the list or
 * the selection raise m_revision, while fingerprint describes the content itself.
 */
#include "bibliography_document.h"

#include <QCryptographicHash>
#include <QJsonDocument>

#include <algorithm>

namespace quillmere {

BibliographyDocument::BibliographyDocument()
    : m_kinds(kPositionCount, 0)
    , m_slots(kPositionCount, 0)
{
    // Fills the stores up front, so a slot number below kSlotsPerKind has a slot behind it before
    // any source is added.
    for (const KindDef& kind : allKinds()) {
        std::vector<SourceSlot>& kindSlots = m_slotStore[std::size_t(kindIndex(kind.kind))];
        kindSlots.reserve(kSlotsPerKind);
        for (int s = 0; s < kSlotsPerKind; ++s)
            kindSlots.emplace_back(kind.kind);
    }
}

void BibliographyDocument::setForm(DocumentForm form)
{
    m_form = form;
    ++m_revision;
}

bool BibliographyDocument::hasRoomFor(SourceKind kind) const
{
    // The setters take counts unchecked, so a negative one can stand here; it would become a huge
    // index in addSource.
    const int used = usedSlots(kind);
    if (used < 0 || m_count < 0)
        return false;
    if (m_form == DocumentForm::CslJson)
        return true;
    // A kind hands out its 15 kindSlots once. The position bound only matters for a state that a
    // foreign file put in; the document's own operations never reach it.
    return used < kSlotsPerKind && m_count < kPositionCount - 1;
}

BibliographyDocument::AddResult BibliographyDocument::addSource(SourceKind kind)
{
    if (!hasRoomFor(kind))
        return AddResult::KindFull;
    // The count before the addition is the new slot's number: with one slot of the kind used and
    // four sources listed, the source gets slot 1 at position 4, and the counts become 2 and 5.
    const int used = usedSlots(kind);
    std::vector<SourceSlot>& kindSlots = m_slotStore[std::size_t(kindIndex(kind))];
    // Reached in the form without a limit per kind. Growing the vector can move its slots, so
    // pointers into them must not be kept across an addition.
    if (used >= int(kindSlots.size()))
        kindSlots.emplace_back(kind);
    setUsedSlots(kind, used + 1);
    m_count = m_count + 1;
    const int last = m_count - 1;
    // The list keeps one position past the last source, as a structure file's does.
    if (last + 1 >= positionCount()) {
        // Both lists grow together, since one index reads them both; with last = 250 they get 252
        // entries, the final one being the zeroed spare.
        m_kinds.resize(std::size_t(last) + 2, 0);
        m_slots.resize(std::size_t(last) + 2, 0);
    }
    m_kinds[std::size_t(last)] = kindCode(kind);
    m_slots[std::size_t(last)] = used;
    m_current = last;
    m_started = true;
    ++m_revision;
    return AddResult::Added;
}

BibliographyDocument::AddResult BibliographyDocument::addSource(SourceKind kind,
                                                                const QJsonObject& item)
{
    const AddResult added = addSource(kind);
    // addSource has just made the new source current, so currentSource names its slot.
    if (added == AddResult::Added)
        setItem(*currentSource(), item);
    return added;
}

void BibliographyDocument::removeCurrent()
{
    if (m_count <= 0)
        return;
    const int c = m_current;
    if (isPosition(c)) {
        // Moves the later positions down by one. Removing position 1 of A, B, C leaves A, C; the
        // slot of B stays in its store and its kind's used count does not drop.
        for (int i = c; i < positionCount() - 1; ++i) {
            m_kinds[std::size_t(i)] = m_kinds[std::size_t(i) + 1];
            m_slots[std::size_t(i)] = m_slots[std::size_t(i) + 1];
        }
    }
    // The source before the removed one becomes current. Removing the first gives -1, which settle
    // turns back into 0.
    m_current = m_current - 1;
    m_count = m_count - 1;
    settle();
}

void BibliographyDocument::goTo(int position)
{
    // m_count is checked as well as the list's length because setCount can set it apart from the
    // lists. A refused position leaves the revision as it was.
    if (position < 0 || position >= m_count || !isPosition(position))
        return;
    m_current = position;
    m_started = true;
    ++m_revision;
}

void BibliographyDocument::settle()
{
    if (m_current == -1)
        m_current = 0;
    m_started = true;
    ++m_revision;
}

void BibliographyDocument::setFieldText(SlotRef ref, int field, const QString& text)
{
    // A reference that names no slot yields null here, and the edit is dropped without a word.
    if (SourceSlot* values = slot(ref.kind, ref.slot))
        values->setText(field, text);
}

void BibliographyDocument::setFieldCheckState(SlotRef ref, int field, int state)
{
    if (SourceSlot* values = slot(ref.kind, ref.slot))
        values->setCheckState(field, state);
}

void BibliographyDocument::setItem(SlotRef ref, const QJsonObject& item)
{
    if (SourceSlot* values = slot(ref.kind, ref.slot))
        values->setItem(item);
}

void BibliographyDocument::forgetItems()
{
    // Goes through the stores and not the positions, so slots that no position points to lose
    // their items too.
    for (std::vector<SourceSlot>& kindSlots : m_slotStore) {
        for (SourceSlot& values : kindSlots)
            values.forgetItem();
    }
    ++m_revision;
}

void BibliographyDocument::replaceWith(BibliographyDocument other)
{
    // Worked out before the move, which overwrites m_revision. Going above both numbers, 7 and 3
    // giving 8, keeps a revision remembered from either document from matching the new content.
    const quint64 next = std::max(m_revision, other.m_revision) + 1;
    *this = std::move(other);
    m_revision = next;
}

QByteArray BibliographyDocument::fingerprint() const
{
    // m_revision stays out, so equal content gives equal digests whatever edits led to it; the
    // current position goes in, so moving the selection changes the result. Numbers are hashed as
    // they lie in memory, so digests agree only between machines of the same byte order.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const auto addNumber = [&hash](qint64 number) {
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&number), sizeof number));
    };
    // Each text with its length in front, so that no two lists of texts read the same.
    const auto addText = [&](const QString& text) {
        addNumber(text.size());
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(text.constData()),
                                    text.size() * qsizetype(sizeof(QChar))));
    };
    for (const qint64 number : {qint64(m_form), qint64(m_count), qint64(m_current),
                                qint64(m_started), qint64(m_kinds.size())})
        addNumber(number);
    for (const std::vector<int>* numbers : {&m_kinds, &m_slots}) {
        for (const int number : *numbers)
            addNumber(number);
    }
    for (std::size_t kind = 0; kind < m_slotStore.size(); ++kind) {
        addNumber(m_used[kind]);
        addNumber(qint64(m_slotStore[kind].size()));
        // Unused slots are hashed as well, so text left in the slot of a removed source still
        // counts.
        for (const SourceSlot& values : m_slotStore[kind]) {
            for (int field = 0; field < int(values.def().fields.size()); ++field) {
                addText(values.text(field));
                addNumber(values.checkState(field));
            }
            const QByteArray item =
                values.holdsWholeItem()
                    ? QJsonDocument(values.item()).toJson(QJsonDocument::Compact)
                    : QByteArray();
            // The length comes first here too, and a slot without a whole item adds a plain 0.
            addNumber(item.size());
            hash.addData(item);
        }
    }
    return hash.result();
}

DocumentDisplay BibliographyDocument::display() const
{
    // Until a source is added, chosen or settled on, the display names no source, whatever the
    // lists hold.
    if (!m_started)
        return {std::nullopt, 0, 0, positionText()};
    return {currentSource(), m_count - 1, m_current, positionText()};
}

std::optional<SlotRef> BibliographyDocument::sourceAt(int position) const
{
    if (!isPosition(position))
        return std::nullopt;
    // Checked against the lists and not against m_count. Kind and slot number are both tested,
    // since the position setters store any number.
    const std::optional<SourceKind> kind = frameKind(m_kinds[std::size_t(position)]);
    const int slotNumber = m_slots[std::size_t(position)];
    if (!kind || !isSlot(*kind, slotNumber))
        return std::nullopt;
    return SlotRef{*kind, slotNumber};
}

std::optional<SlotRef> BibliographyDocument::currentSource() const { return sourceAt(m_current); }

QString BibliographyDocument::positionText() const
{
    if (!m_started)
        return QStringLiteral("0 of 0");
    // Positions count from 0 inside and from 1 on display: position 2 of 5 sources reads "3 of 5".
    return QString::number(m_current + 1) + QStringLiteral(" of ") + QString::number(m_count);
}

void BibliographyDocument::setCount(int count)
{
    m_count = count;
    ++m_revision;
}

void BibliographyDocument::setCurrentPosition(int position)
{
    m_current = position;
    ++m_revision;
}

void BibliographyDocument::setUsedSlots(SourceKind kind, int used)
{
    m_used[std::size_t(kindIndex(kind))] = used;
    ++m_revision;
}

int BibliographyDocument::positionKind(int position) const
{
    // Outside the list the answer is 0, the same as for a position that was never filled.
    return isPosition(position) ? m_kinds[std::size_t(position)] : 0;
}

void BibliographyDocument::setPositionKind(int position, int kind)
{
    if (isPosition(position))
        m_kinds[std::size_t(position)] = kind;
    // Counts up even when the position lies outside the list and nothing was stored.
    ++m_revision;
}

int BibliographyDocument::positionSlot(int position) const
{
    return isPosition(position) ? m_slots[std::size_t(position)] : 0;
}

void BibliographyDocument::setPositionSlot(int position, int slot)
{
    if (isPosition(position))
        m_slots[std::size_t(position)] = slot;
    ++m_revision;
}

}  // namespace quillmere
