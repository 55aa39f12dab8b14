#include "bibliography_document.h"

namespace quillmere {
namespace {

bool isPosition(int position) { return position >= 0 && position < kPositionCount; }

}  // namespace

BibliographyDocument::BibliographyDocument()
{
    m_slotStore.reserve(kMaxSources);
    for (const KindDef& kind : allKinds()) {
        for (int s = 0; s < kSlotsPerKind; ++s)
            m_slotStore.emplace_back(kind.kind);
    }
}

BibliographyDocument::AddResult BibliographyDocument::addSource(SourceKind kind)
{
    const int used = usedSlots(kind);
    // A kind hands out its 15 slots once. The position bound only matters for a state
    // that a foreign file put in; the document's own operations never reach it.
    if (used < 0 || used >= kSlotsPerKind || m_count < 0 || m_count >= kPositionCount - 1)
        return AddResult::KindFull;
    setUsedSlots(kind, qint16(used + 1));
    m_count = qint16(m_count + 1);
    const int last = m_count - 1;
    m_kinds[std::size_t(last)] = qint16(kindCode(kind));
    m_slots[std::size_t(last)] = qint16(used);
    m_current = qint16(last);
    m_started = true;
    return AddResult::Added;
}

void BibliographyDocument::removeCurrent()
{
    if (m_count <= 0)
        return;
    const int c = m_current;
    if (isPosition(c)) {
        for (int i = c; i < kPositionCount - 1; ++i) {
            m_kinds[std::size_t(i)] = m_kinds[std::size_t(i) + 1];
            m_slots[std::size_t(i)] = m_slots[std::size_t(i) + 1];
        }
    }
    m_current = qint16(m_current - 1);
    m_count = qint16(m_count - 1);
    settle();
}

void BibliographyDocument::goTo(int position)
{
    if (position < 0 || position >= m_count || !isPosition(position))
        return;
    m_current = qint16(position);
    m_started = true;
}

void BibliographyDocument::settle()
{
    if (m_current == -1)
        m_current = 0;
    m_started = true;
}

DocumentDisplay BibliographyDocument::display() const
{
    if (!m_started)
        return {std::nullopt, 0, 0, positionText()};
    return {currentSource(), m_count - 1, m_current, positionText()};
}

std::optional<SlotRef> BibliographyDocument::sourceAt(int position) const
{
    if (!isPosition(position))
        return std::nullopt;
    const std::optional<SourceKind> kind = sourceKind(m_kinds[std::size_t(position)]);
    const int slotNumber = m_slots[std::size_t(position)];
    if (!kind || !isSlot(slotNumber))
        return std::nullopt;
    return SlotRef{*kind, slotNumber};
}

std::optional<SlotRef> BibliographyDocument::currentSource() const { return sourceAt(m_current); }

QString BibliographyDocument::positionText() const
{
    if (!m_started)
        return QStringLiteral("0 of 0");
    return QString::number(m_current + 1) + QStringLiteral(" of ") + QString::number(m_count);
}

qint16 BibliographyDocument::positionKind(int position) const
{
    return isPosition(position) ? m_kinds[std::size_t(position)] : qint16(0);
}

void BibliographyDocument::setPositionKind(int position, qint16 kind)
{
    if (isPosition(position))
        m_kinds[std::size_t(position)] = kind;
}

qint16 BibliographyDocument::positionSlot(int position) const
{
    return isPosition(position) ? m_slots[std::size_t(position)] : qint16(0);
}

void BibliographyDocument::setPositionSlot(int position, qint16 slot)
{
    if (isPosition(position))
        m_slots[std::size_t(position)] = slot;
}

}  // namespace quillmere
