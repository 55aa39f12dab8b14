#pragma once

#include "source_slot.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

namespace quillmere {

class DocumentView;

inline constexpr int kPositionCount = 251;   // positions 0..250
inline constexpr int kMaxSources = kKindCount * kSlotsPerKind;
inline constexpr QStringView kKindFullMessage =
    u"You have used to many of that one source, Create another project to add more sources!";

struct CurrentSource {
    int kind = 0;   // 0: no source
    int slot = 0;
};

// Everything the user edits: every slot's fields, the position list that orders the sources,
// the count, the current position and the used-slot counters. The one source of truth the
// window, the formatter and the structure file read and write.
class BibliographyDocument {
public:
    enum class AddResult { Added, KindFull, NoSuchKind };

    BibliographyDocument();

    // The view the operations drive; may be null.
    void setView(DocumentView* view) { m_view = view; }
    // Takes every value of `other` (a loaded bibliography) while keeping this document's view.
    void takeStateFrom(const BibliographyDocument& other);

    // Appends a new source of `kind` and makes it current. A full kind changes nothing and
    // is reported through the view.
    AddResult addSource(int kind);
    AddResult encyCDS() { return addSource(int(SourceKind::ElectronicEncyclopedia)); }
    AddResult encyS() { return addSource(int(SourceKind::PrintedEncyclopedia)); }

    // RemoveFunction: removes the current position, whatever kind it holds.
    void removeCurrent();
    // Makes position `position` current; anything outside 0..count-1 is ignored.
    void goTo(int position);
    // RefreshScreen: re-establishes frame, scroll bar and position text from the state.
    void refreshScreen();
    // HideAll: hides every slot frame.
    void hideAll();

    // Kind and slot at the current position; kind 0 when there is none or the state is
    // out of range.
    CurrentSource currentSource() const;
    // The text the window's position label shows: "0 of 0" until the first operation.
    QString positionText() const { return m_positionText; }

    // The raw state, for saving and loading. Setters store the value as given; readers of
    // a position outside 0..250 get 0, as do readers of a kind outside 1..10.
    qint16 count() const { return m_count; }
    void setCount(qint16 count) { m_count = count; }
    qint16 currentPosition() const { return m_current; }
    void setCurrentPosition(qint16 position) { m_current = position; }
    qint16 usedSlots(int kind) const;
    void setUsedSlots(int kind, qint16 used);
    qint16 positionKind(int position) const;
    void setPositionKind(int position, qint16 kind);
    qint16 positionSlot(int position) const;
    void setPositionSlot(int position, qint16 slot);

    // Slot `slot` of `kind`; null outside 1..10 and 0..14.
    SourceSlot* slot(int kind, int slot);
    const SourceSlot* slot(int kind, int slot) const;

private:
    static bool isSource(int kind, int slot);
    void showPosition(int position);
    void setPositionText(int shown, int count);

    DocumentView* m_view = nullptr;
    qint16 m_count = 0;
    qint16 m_current = 0;
    std::array<qint16, kKindCount> m_used{};
    std::array<qint16, kPositionCount> m_kinds{};
    std::array<qint16, kPositionCount> m_slots{};
    std::vector<SourceSlot> m_slotStore;   // kind-major, 15 per kind
    QString m_positionText;
};

}  // namespace quillmere
