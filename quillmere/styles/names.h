#pragma once

#include "item.h"
#include "style_tree.h"

#include <QString>

namespace quillmere::styles {

// The attributes of one cs:name once inheritance from the style and section is resolved.
struct NameOptions {
    QString andWord;  // the text before the last name, empty for none
    QString delimiter = QStringLiteral(", ");
    QString precedesEtAl = QStringLiteral("contextual");
    QString precedesLast = QStringLiteral("contextual");
    int etAlMin = 0, etAlUseFirst = 0;
    bool hasEtAlUseFirst = false;  // without it, et-al-min alone shortens nothing
    bool etAlUseLast = false;
    QString form = QStringLiteral("long");
    bool initialize = true;
    bool hasInitializeWith = false;
    QString initializeWith;
    bool initializeWithHyphen = true;
    QString nameAsSortOrder;
    QString sortSeparator = QStringLiteral(", ");
    QString demote = QStringLiteral("display-and-sort");
    const Node* familyPart = nullptr;
    const Node* givenPart = nullptr;
};

// How fully one name is written: as the style says (0), with initials or full given names
// where the style gives fewer (1), with full given names (2).
inline constexpr int kMaxGivenLevel = 2;

QString initialize(const QString& given, const QString& with, bool hyphen, bool all);
bool usesFamilyFirstScript(const PersonName& name);

}  // namespace quillmere::styles
