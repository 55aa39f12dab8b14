#pragma once

#include "source_slot.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

namespace quillmere {

inline constexpr int kPositionCount = 251;  // positions 0..250
inline constexpr int kMaxSources = kKindCount * kSlotsPerKind;

// One slot of one kind: where a source's values live.
struct SlotRef {
    SourceKind kind;
    int slot;

    friend bool operator==(SlotRef, SlotRef) = default;
};

// What the window shows of the document: the one slot frame that is visible, the scroll bar
// over the positions and the position text ("3 of 7").
struct DocumentDisplay {
    std::optional<SlotRef> shownSlot;
    int scrollMaximum = 0;  // count - 1: -1 once the list has been emptied
    int scrollValue = 0;
    QString positionText;

    friend bool operator==(const DocumentDisplay&, const DocumentDisplay&) = default;
};

// Everything the user edits: every slot's fields, the position list that orders the sources,
// the count, the current position and the used-slot counters. The one source of truth the
// window, the formatter and the structure file read and write. Its operations change state
// only; whoever runs one then shows display(), so no operation ever waits on or re-enters
// the window.
class BibliographyDocument {
public:
    enum class AddResult { Added, KindFull };

    BibliographyDocument();

    // Appends a new source of `kind` and makes it current. A kind whose 15 slots have all been
    // handed out takes no more, and nothing changes.
    AddResult addSource(SourceKind kind);
    // Removes the current position, whatever kind it holds; the one before becomes current.
    void removeCurrent();
    // Makes `position` current; anything outside 0..count-1 is ignored.
    void goTo(int position);
    // A current position of -1, left by removing the first source or read from a file,
    // becomes the first; from now on the state is shown as it stands.
    void settle();

    DocumentDisplay display() const;
    // Kind and slot at the current position; nothing when there is none or the state is out
    // of range.
    std::optional<SlotRef> currentSource() const;
    // The kind and slot at `position`; nothing when it holds no source or is out of range.
    std::optional<SlotRef> sourceAt(int position) const;
    // "0 of 0" until the first operation, then the current position + 1, " of ", the count.
    QString positionText() const;

    // The raw state, for saving and loading. Setters store the value as given; readers of
    // a position outside 0..250 get 0.
    qint16 count() const { return m_count; }
    void setCount(qint16 count) { m_count = count; }
    qint16 currentPosition() const { return m_current; }
    void setCurrentPosition(qint16 position) { m_current = position; }
    qint16 usedSlots(SourceKind kind) const { return m_used[std::size_t(kindIndex(kind))]; }
    void setUsedSlots(SourceKind kind, qint16 used) { m_used[std::size_t(kindIndex(kind))] = used; }
    qint16 positionKind(int position) const;
    void setPositionKind(int position, qint16 kind);
    qint16 positionSlot(int position) const;
    void setPositionSlot(int position, qint16 slot);

    // Slot `slot` of `kind`; null outside 0..14.
    SourceSlot* slot(SourceKind kind, int slot)
    {
        return isSlot(slot) ? &m_slotStore[slotIndex(kind, slot)] : nullptr;
    }
    const SourceSlot* slot(SourceKind kind, int slot) const
    {
        return isSlot(slot) ? &m_slotStore[slotIndex(kind, slot)] : nullptr;
    }
    SourceSlot& slot(SlotRef ref) { return *slot(ref.kind, ref.slot); }
    const SourceSlot& slot(SlotRef ref) const { return *slot(ref.kind, ref.slot); }

    // Equal when every value the user can edit or a file can hold is the same.
    friend bool operator==(const BibliographyDocument&, const BibliographyDocument&) = default;

private:
    static bool isSlot(int slot) { return slot >= 0 && slot < kSlotsPerKind; }
    static std::size_t slotIndex(SourceKind kind, int slot)
    {
        return std::size_t(kindIndex(kind) * kSlotsPerKind + slot);
    }

    qint16 m_count = 0;
    qint16 m_current = 0;
    bool m_started = false;  // an operation or a load has run
    std::array<qint16, kKindCount> m_used{};
    std::array<qint16, kPositionCount> m_kinds{};
    std::array<qint16, kPositionCount> m_slots{};
    std::vector<SourceSlot> m_slotStore;  // kind-major, 15 per kind
};

}  // namespace quillmere
