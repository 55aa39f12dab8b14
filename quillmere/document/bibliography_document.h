#pragma once

#include "source_slot.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

namespace quillmere {

// A structure file's document: 15 places a kind, 150 sources, positions 0..250.
inline constexpr int kPositionCount = 251;  // positions 0..250
inline constexpr int kMaxSources = kKindCount * kSlotsPerKind;

// The form of file a document is kept in, which sets how much it holds: a structure file has
// 15 places a kind, handed out once; a CSL-JSON bibliography holds any number of sources.
enum class DocumentForm { Structure, CslJson };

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

// Everything the user edits: every slot's fields and whole reference, the position list that
// orders the sources, the count, the current position and the used-slot counters. The one
// source of truth the window, the formatter and the files read and write. Its operations change
// state only; whoever runs one then shows display(), so no operation ever waits on or
// re-enters the window. Every change moves its revision on, so that "changed since it was
// saved" and "does the preview need drawing again" are one comparison of two numbers.
class BibliographyDocument {
public:
    enum class AddResult { Added, KindFull };

    BibliographyDocument();

    // The form sets the document's limits; a new document is a structure file's.
    DocumentForm form() const { return m_form; }
    void setForm(DocumentForm form);
    // Counts every change of the document, from 0 for a new one; never goes back.
    quint64 revision() const { return m_revision; }
    // A digest of every value the user can edit or a file can hold: equal for equal documents,
    // so that an edit taken back counts as no change.
    QByteArray fingerprint() const;

    // Appends a new source of `kind` and makes it current. In a structure file's document a
    // kind whose 15 slots have all been handed out takes no more, and nothing changes.
    AddResult addSource(SourceKind kind);
    // The same, the new source being `item` shown in the frame of `kind`.
    AddResult addSource(SourceKind kind, const QJsonObject& item);
    // Removes the current position, whatever kind it holds; the one before becomes current.
    void removeCurrent();
    // Makes `position` current; anything outside 0..count-1 is ignored.
    void goTo(int position);
    // A current position of -1, left by removing the first source or read from a file,
    // becomes the first; from now on the state is shown as it stands.
    void settle();

    // The user's edits of the source in `ref`: one field, or the whole reference at once.
    void setFieldText(SlotRef ref, int field, const QString& text);
    void setFieldCheckState(SlotRef ref, int field, int state);
    void setItem(SlotRef ref, const QJsonObject& item);
    // Keeps every source's fields alone, as a structure file holds them.
    void forgetItems();
    // Takes `other`'s sources and state in place of its own, as loading a whole file does; the
    // revision still only moves on.
    void replaceWith(BibliographyDocument other);

    DocumentDisplay display() const;
    // Kind and slot at the current position; nothing when there is none or the state is out
    // of range.
    std::optional<SlotRef> currentSource() const;
    // The kind and slot at `position`; nothing when it holds no source or is out of range.
    std::optional<SlotRef> sourceAt(int position) const;
    // "0 of 0" until the first operation, then the current position + 1, " of ", the count.
    QString positionText() const;

    // The raw state, for saving and loading. Setters store the value as given; readers of
    // a position outside the list get 0. A structure file's document has positions 0..250.
    int count() const { return m_count; }
    void setCount(int count);
    int currentPosition() const { return m_current; }
    void setCurrentPosition(int position);
    int usedSlots(SourceKind kind) const { return m_used[std::size_t(kindIndex(kind))]; }
    void setUsedSlots(SourceKind kind, int used);
    int positionKind(int position) const;
    void setPositionKind(int position, int kind);
    int positionSlot(int position) const;
    void setPositionSlot(int position, int slot);
    // How many positions the list has: 251, or more in a bibliography of more sources.
    int positionCount() const { return int(m_kinds.size()); }

    // Slot `slot` of `kind`; null outside the kind's slots (0..14 in a structure file's
    // document). The writable slot is for loading and for tests that set a document up: it
    // counts as a change, since whoever holds it may write.
    SourceSlot* slot(SourceKind kind, int slot)
    {
        ++m_revision;
        return isSlot(kind, slot) ? &m_slotStore[std::size_t(kindIndex(kind))][std::size_t(slot)]
                                  : nullptr;
    }
    const SourceSlot* slot(SourceKind kind, int slot) const
    {
        return isSlot(kind, slot) ? &m_slotStore[std::size_t(kindIndex(kind))][std::size_t(slot)]
                                  : nullptr;
    }
    SourceSlot& slot(SlotRef ref) { return *slot(ref.kind, ref.slot); }
    const SourceSlot& slot(SlotRef ref) const { return *slot(ref.kind, ref.slot); }
    // How many slots `kind` has: 15, or more in a bibliography of more sources.
    int slotCount(SourceKind kind) const
    {
        return int(m_slotStore[std::size_t(kindIndex(kind))].size());
    }

    // Equal when every value the user can edit or a file can hold is the same.
    friend bool operator==(const BibliographyDocument& a, const BibliographyDocument& b)
    {
        return a.m_form == b.m_form && a.m_count == b.m_count && a.m_current == b.m_current
               && a.m_started == b.m_started && a.m_used == b.m_used && a.m_kinds == b.m_kinds
               && a.m_slots == b.m_slots && a.m_slotStore == b.m_slotStore;
    }

private:
    bool isSlot(SourceKind kind, int slot) const { return slot >= 0 && slot < slotCount(kind); }
    bool isPosition(int position) const { return position >= 0 && position < positionCount(); }
    bool hasRoomFor(SourceKind kind) const;

    DocumentForm m_form = DocumentForm::Structure;
    quint64 m_revision = 0;
    int m_count = 0;
    int m_current = 0;
    bool m_started = false;  // an operation or a load has run
    std::array<int, kFrameKindCount> m_used{};
    std::vector<int> m_kinds;  // by position: a kind code, 0 for none
    std::vector<int> m_slots;  // by position: a slot number of that kind
    // 15 or more a kind; the kind of every other type has none until its first source
    std::array<std::vector<SourceSlot>, kFrameKindCount> m_slotStore;
};

}  // namespace quillmere
