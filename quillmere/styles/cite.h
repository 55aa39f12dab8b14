#pragma once

#include "item.h"

#include <QHash>
#include <QString>

#include <map>
#include <vector>

namespace quillmere::styles {

// What a cite or entry that renders nothing shows instead, as the reference processor writes it.
inline constexpr char16_t kNoPrintedForm[] = u"[CSL STYLE ERROR: reference with no printed form.]";

enum class Position : std::uint8_t { First, Subsequent, Ibid, IbidWithLocator };

// One item as one citation cites it: what the renderer needs beside the item itself.
struct CiteRef {
    const Item* item = nullptr;
    QString locator, label;
    QString prefix, suffix;
    bool suppressAuthor = false, authorOnly = false;
    Position position = Position::First;
    bool nearNote = false;
    int citationNumber = 0;
    int firstNoteNumber = 0;
    int noteIndex = 0;
};

// What disambiguation has decided for one item: extra names, fuller given names, the
// "disambiguate" condition and the year suffix.
struct Disambiguation {
    int extraNames = 0;
    // Per name variable, per name. A map: it holds a variable or two and is walked for every
    // cache key, where a hash would visit all its empty buckets.
    std::map<QString, std::vector<int>> givenLevels;
    int globalGivenLevel = 0;  // every name, before the per-name levels
    bool condition = false;
    int yearSuffix = 0;  // 1 for "a", 0 for none

    bool operator==(const Disambiguation&) const = default;
};

}  // namespace quillmere::styles
