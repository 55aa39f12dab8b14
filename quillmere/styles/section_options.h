/*
 * Holds a style's citation and bibliography options as typed values, with the defaults that stand
 * when the style sets nothing. Two functions fill the structs from the raw option strings.
 */
#pragma once

#include "entry_layout.h"
#include "style_tree.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace quillmere::styles {

enum class GivenNameRule : std::uint8_t {
    ByCite,
    AllNames,
    AllNamesWithInitials,
    PrimaryName,
    PrimaryNameWithInitials,
};

enum class Collapse : std::uint8_t { None, CitationNumber, Year, YearSuffix, YearSuffixRanged };

// What of cs:citation's options the engine acts on, read once when the style is compiled.
struct CitationOptions {
    bool addNames = false;
    bool addGivenName = false;
    bool addYearSuffix = false;
    GivenNameRule givenNameRule = GivenNameRule::ByCite;
    Collapse collapse = Collapse::None;
    // No value means the style does not set the delimiter, which differs from setting it to an
    // empty string.
    std::optional<QString> citeGroupDelimiter, afterCollapseDelimiter, yearSuffixDelimiter;
    // This default stays when the option is absent or not a number.
    int nearNoteDistance = 5;
    bool etAlSubsequent = false;  // et-al-subsequent-min or -use-first is set

    // Independent of primaryNameOnly: PrimaryNameWithInitials is true for both,
    // AllNamesWithInitials only here, ByCite and AllNames for neither.
    bool onlyInitials() const
    {
        return givenNameRule == GivenNameRule::AllNamesWithInitials
               || givenNameRule == GivenNameRule::PrimaryNameWithInitials;
    }
    bool primaryNameOnly() const
    {
        return givenNameRule == GivenNameRule::PrimaryName
               || givenNameRule == GivenNameRule::PrimaryNameWithInitials;
    }
};

enum class SubstituteRule : std::uint8_t { CompleteAll, CompleteEach, PartialEach, PartialFirst };

// What of cs:bibliography's options the engine acts on.
struct BibliographyOptions {
    BibliographyFormat format;
    std::optional<QString> subsequentAuthorSubstitute;  // marked
    SubstituteRule substituteRule = SubstituteRule::CompleteAll;
};

CitationOptions citationOptionsOf(const Options& options);
BibliographyOptions bibliographyOptionsOf(const Options& options);

}  // namespace quillmere::styles
