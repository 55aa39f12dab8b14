/*
 * Reads the string options of a style's citation and bibliography sections into typed structs.
 * Names are looked up in small tables, flags and numbers are parsed, and whatever is absent or
 * unreadable falls back to a default, so neither reader reports an error.
 */
#include "section_options.h"

#include "input_markup.h"

#include <algorithm>
#include <utility>

namespace quillmere::styles {
namespace {

// The match is exact and minds case. An absent option reads as an empty string, finds no row and
// yields the fallback, as a misspelt value does.
template <typename Enum, size_t N>
Enum valueOf(const QString& text, const std::pair<const char16_t*, Enum> (&table)[N], Enum fallback)
{
    for (const auto& [name, value] : table)
        if (text == QStringView(name))
            return value;
    return fallback;
}

constexpr std::pair<const char16_t*, GivenNameRule> kGivenNameRules[] = {
    {u"by-cite", GivenNameRule::ByCite},
    {u"all-names", GivenNameRule::AllNames},
    {u"all-names-with-initials", GivenNameRule::AllNamesWithInitials},
    {u"primary-name", GivenNameRule::PrimaryName},
    {u"primary-name-with-initials", GivenNameRule::PrimaryNameWithInitials},
};

constexpr std::pair<const char16_t*, Collapse> kCollapses[] = {
    {u"citation-number", Collapse::CitationNumber},
    {u"year", Collapse::Year},
    {u"year-suffix", Collapse::YearSuffix},
    {u"year-suffix-ranged", Collapse::YearSuffixRanged},
};

constexpr std::pair<const char16_t*, SubstituteRule> kSubstituteRules[] = {
    {u"complete-all", SubstituteRule::CompleteAll},
    {u"complete-each", SubstituteRule::CompleteEach},
    {u"partial-each", SubstituteRule::PartialEach},
    {u"partial-first", SubstituteRule::PartialFirst},
};

// Keeps an option set to an empty string apart from one not set at all, which value() alone would
// not.
std::optional<QString> optional(const Options& options, const QString& name)
{
    const auto it = options.constFind(name);
    return it == options.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

// Only the exact text "true" counts; "True", "1" and an absent option are false.
bool isTrue(const Options& options, const QString& name) { return options.value(name) == u"true"; }

}  // namespace

CitationOptions citationOptionsOf(const Options& o)
{
    CitationOptions c;
    c.addNames = isTrue(o, QStringLiteral("disambiguate-add-names"));
    c.addGivenName = isTrue(o, QStringLiteral("disambiguate-add-givenname"));
    c.addYearSuffix = isTrue(o, QStringLiteral("disambiguate-add-year-suffix"));
    c.givenNameRule = valueOf(o.value(QStringLiteral("givenname-disambiguation-rule")),
                              kGivenNameRules, GivenNameRule::ByCite);
    c.collapse = valueOf(o.value(QStringLiteral("collapse")), kCollapses, Collapse::None);
    c.citeGroupDelimiter = optional(o, QStringLiteral("cite-group-delimiter"));
    c.afterCollapseDelimiter = optional(o, QStringLiteral("after-collapse-delimiter"));
    c.yearSuffixDelimiter = optional(o, QStringLiteral("year-suffix-delimiter"));
    bool number = false;
    // toInt gives 0 on failure, so the flag is needed to keep the struct's default instead.
    const int distance = o.value(QStringLiteral("near-note-distance")).toInt(&number);
    if (number)
        c.nearNoteDistance = distance;
    // Presence is enough; the values are not read here.
    c.etAlSubsequent = o.contains(QStringLiteral("et-al-subsequent-min"))
                       || o.contains(QStringLiteral("et-al-subsequent-use-first"));
    return c;
}

BibliographyOptions bibliographyOptionsOf(const Options& o)
{
    BibliographyOptions b;
    b.format.hangingIndent = isTrue(o, QStringLiteral("hanging-indent"));
    b.format.secondFieldAlign = o.value(QStringLiteral("second-field-align"));
    // An absent or unreadable number becomes 0 and is raised to 1.
    b.format.lineSpacing = std::max(1, o.value(QStringLiteral("line-spacing")).toInt());
    // Absent gives 1, "0" stays 0, and "-2" or a word gives 0.
    b.format.entrySpacing =
        std::max(0, o.value(QStringLiteral("entry-spacing"), QStringLiteral("1")).toInt());
    // A substitute set to an empty string still counts as set.
    if (const auto substitute = optional(o, QStringLiteral("subsequent-author-substitute")))
        b.subsequentAuthorSubstitute = markInput(*substitute);
    b.substituteRule = valueOf(o.value(QStringLiteral("subsequent-author-substitute-rule")),
                               kSubstituteRules, SubstituteRule::CompleteAll);
    return b;
}

}  // namespace quillmere::styles
