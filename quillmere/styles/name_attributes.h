#pragma once

#include "xml_tree.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>

// What cs:name and the options a section gives its names say, each attribute read once when
// the style is compiled; every one that is not given stays unset, so that a name's own
// attributes fall over the section's and the section's over the defaults.
namespace quillmere::styles {

enum class NameForm : std::uint8_t { Long, Short, Count };
enum class SortOrder : std::uint8_t { None, First, All };  // name-as-sort-order
enum class Demote : std::uint8_t { Never, SortOnly, DisplayAndSort };
// When the delimiter goes before "et al." or the last name's "and" too.
enum class DelimiterRule : std::uint8_t { Contextual, AfterInvertedName, Always, Never };

struct NameAttributes {
    std::optional<bool> andSymbol;  // and="symbol"; any other value is the locale's word
    std::optional<QString> delimiter;
    std::optional<DelimiterRule> precedesEtAl, precedesLast;
    std::optional<int> etAlMin, etAlUseFirst, etAlSubsequentMin, etAlSubsequentUseFirst;
    std::optional<bool> etAlUseLast;
    std::optional<NameForm> form;
    std::optional<bool> initialize;
    std::optional<QString> initializeWith;
    std::optional<SortOrder> nameAsSortOrder;
    std::optional<QString> sortSeparator;
};

NameAttributes nameAttributesOf(const Attributes& attributes);

// What only a style or section says of its names.
struct InheritedNames {
    NameAttributes name;
    std::optional<QString> namesDelimiter;  // between the lists of one names element
    Demote demote = Demote::DisplayAndSort;
    bool initializeWithHyphen = true;
};

// A style's or section's attributes, where the delimiter and form of a name are called
// name-delimiter and name-form.
InheritedNames inheritedNamesOf(const QHash<QString, QString>& options);

// A sort key's cut of its names: names-min, names-use-first, names-use-last.
struct NamesCut {
    std::optional<int> min, useFirst;
    std::optional<bool> useLast;
};

}  // namespace quillmere::styles
