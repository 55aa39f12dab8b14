#include "bibliography_document.h"

#include "document_view.h"

namespace quillmere {
namespace {

bool isPosition(int position) { return position >= 0 && position < kPositionCount; }

}  // namespace

BibliographyDocument::BibliographyDocument()
    : m_positionText(QStringLiteral("0 of 0"))
{
    m_slotStore.reserve(kMaxSources);
    for (const KindSpec& kind : allKinds()) {
        for (int s = 0; s < kSlotsPerKind; ++s)
            m_slotStore.emplace_back(kind);
    }
}

void BibliographyDocument::takeStateFrom(const BibliographyDocument& other)
{
    DocumentView* const view = m_view;
    *this = other;
    m_view = view;
}

bool BibliographyDocument::isSource(int kind, int slot)
{
    return kind >= 1 && kind <= kKindCount && slot >= 0 && slot < kSlotsPerKind;
}

BibliographyDocument::AddResult BibliographyDocument::addSource(int kind)
{
    if (!kindSpec(kind))
        return AddResult::NoSuchKind;
    const int used = m_used[kind - 1];
    // A kind hands out its 15 slots once. The position bound only matters for a state
    // that a foreign file put in; the document's own operations never reach it.
    if (used < 0 || used >= kSlotsPerKind || m_count < 0 || m_count >= kPositionCount - 1) {
        if (m_view)
            m_view->reportError(kKindFullMessage.toString());
        return AddResult::KindFull;
    }
    m_used[kind - 1] = qint16(used + 1);
    m_count = qint16(m_count + 1);
    const int last = m_count - 1;
    m_kinds[last] = qint16(kind);
    m_slots[last] = qint16(used);
    m_current = qint16(last);
    setPositionText(m_count, m_count);
    hideAll();
    if (m_view) {
        m_view->showSlotFrame(kind, used);
        m_view->setScrollMaximum(last);
        m_view->setScrollValue(last);
    }
    return AddResult::Added;
}

void BibliographyDocument::removeCurrent()
{
    if (m_count <= 0)
        return;
    const int c = m_current;
    if (isPosition(c)) {
        for (int i = c; i < kPositionCount - 1; ++i) {
            m_kinds[i] = m_kinds[i + 1];
            m_slots[i] = m_slots[i + 1];
        }
    }
    m_current = qint16(m_current - 1);
    m_count = qint16(m_count - 1);
    refreshScreen();
}

void BibliographyDocument::goTo(int position)
{
    if (position < 0 || position >= m_count || !isPosition(position))
        return;
    hideAll();
    m_current = qint16(position);
    showPosition(position);
    setPositionText(position + 1, m_count);
}

void BibliographyDocument::refreshScreen()
{
    hideAll();
    if (m_current == -1)
        m_current = 0;
    showPosition(m_current);
    if (m_view) {
        m_view->setScrollMaximum(m_count - 1);
        m_view->setScrollValue(m_current);
    }
    setPositionText(m_current + 1, m_count);
}

void BibliographyDocument::hideAll()
{
    if (m_view)
        m_view->hideAllFrames();
}

void BibliographyDocument::showPosition(int position)
{
    if (!m_view || !isPosition(position))
        return;
    if (isSource(m_kinds[position], m_slots[position]))
        m_view->showSlotFrame(m_kinds[position], m_slots[position]);
}

void BibliographyDocument::setPositionText(int shown, int count)
{
    m_positionText = QString::number(shown) + QStringLiteral(" of ") + QString::number(count);
    if (m_view)
        m_view->setPositionText(m_positionText);
}

CurrentSource BibliographyDocument::currentSource() const
{
    if (!isPosition(m_current) || !isSource(m_kinds[m_current], m_slots[m_current]))
        return {};
    return {m_kinds[m_current], m_slots[m_current]};
}

qint16 BibliographyDocument::usedSlots(int kind) const
{
    return kindSpec(kind) ? m_used[kind - 1] : qint16(0);
}

void BibliographyDocument::setUsedSlots(int kind, qint16 used)
{
    if (kindSpec(kind))
        m_used[kind - 1] = used;
}

qint16 BibliographyDocument::positionKind(int position) const
{
    return isPosition(position) ? m_kinds[position] : qint16(0);
}

void BibliographyDocument::setPositionKind(int position, qint16 kind)
{
    if (isPosition(position))
        m_kinds[position] = kind;
}

qint16 BibliographyDocument::positionSlot(int position) const
{
    return isPosition(position) ? m_slots[position] : qint16(0);
}

void BibliographyDocument::setPositionSlot(int position, qint16 slot)
{
    if (isPosition(position))
        m_slots[position] = slot;
}

SourceSlot* BibliographyDocument::slot(int kind, int slot)
{
    return isSource(kind, slot) ? &m_slotStore[(kind - 1) * kSlotsPerKind + slot] : nullptr;
}

const SourceSlot* BibliographyDocument::slot(int kind, int slot) const
{
    return isSource(kind, slot) ? &m_slotStore[(kind - 1) * kSlotsPerKind + slot] : nullptr;
}

}  // namespace quillmere
