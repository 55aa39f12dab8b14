#pragma once

#include "item.h"
#include "name_attributes.h"
#include "style_tree.h"

#include <QString>

#include <cstdint>

namespace quillmere::styles {

// The attributes of one cs:name once inheritance from the style and section is resolved.
struct NameOptions {
    QString andWord;  // the text before the last name, empty for none
    QString delimiter = QStringLiteral(", ");
    DelimiterRule precedesEtAl = DelimiterRule::Contextual;
    DelimiterRule precedesLast = DelimiterRule::Contextual;
    int etAlMin = 0, etAlUseFirst = 0;
    bool hasEtAlUseFirst = false;  // without it, et-al-min alone shortens nothing
    bool etAlUseLast = false;
    NameForm form = NameForm::Long;
    bool initialize = true;
    bool hasInitializeWith = false;
    QString initializeWith;
    bool initializeWithHyphen = true;
    SortOrder nameAsSortOrder = SortOrder::None;
    QString sortSeparator = QStringLiteral(", ");
    Demote demote = Demote::DisplayAndSort;

    // Whether the name at `index` of its list is written family name first.
    bool inverts(int index) const
    {
        return nameAsSortOrder == SortOrder::All
               || (nameAsSortOrder == SortOrder::First && index == 0);
    }
    const Node* familyPart = nullptr;
    const Node* givenPart = nullptr;
};

// How fully one name is written: as the style says (0), with initials or full given names
// where the style gives fewer (1), with full given names (2).
inline constexpr int kMaxGivenLevel = 2;

QString initialize(const QString& given, const QString& with, bool hyphen, bool all);
bool usesFamilyFirstScript(const PersonName& name);

}  // namespace quillmere::styles
