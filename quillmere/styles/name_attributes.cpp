/*
 * Turns name options written as strings into typed settings. The same options come either from an
 * element's own attributes or from a hash of inherited options, so both public functions wrap
 * their source in a Reader and share read. inheritedNamesOf then adds the options that only the
 * inherited set has. An option not given is left as the result type initialises it.
 */
#include "name_attributes.h"

#include <functional>

namespace quillmere::styles {
namespace {

DelimiterRule delimiterRuleOf(QStringView v)
{
    // A value not listed here counts as contextual.
    return v == u"after-inverted-name" ? DelimiterRule::AfterInvertedName
           : v == u"always"            ? DelimiterRule::Always
           : v == u"never"             ? DelimiterRule::Never
                                       : DelimiterRule::Contextual;
}

// Reads attributes through the two calls an element's and a section's lists both answer.
struct Reader {
    // The callers' lambdas refer to their source by reference, so a Reader must not outlive the
    // call that makes it.
    std::function<QString(QStringView)> value;
    std::function<bool(QStringView)> contains;
};

// A value given and not empty, as the renderer has always taken one.
std::optional<QString> given(const Reader& a, QStringView key)
{
    QString v = a.value(key);
    return v.isEmpty() ? std::nullopt : std::optional<QString>(std::move(v));
}

// `inherited` changes just two keys: delimiter and form are read as name-delimiter and name-form,
// while the other names are the same in both sources.
NameAttributes read(const Reader& a, bool inherited)
{
    NameAttributes n;
    if (const auto v = given(a, u"and"))
        n.andSymbol = *v == u"symbol";
    // A delimiter may be given as empty: it is then none.
    const QStringView delimiterKey = inherited ? u"name-delimiter" : u"delimiter";
    if (a.contains(delimiterKey))
        n.delimiter = a.value(delimiterKey);
    if (const auto v = given(a, u"delimiter-precedes-et-al"))
        n.precedesEtAl = delimiterRuleOf(*v);
    if (const auto v = given(a, u"delimiter-precedes-last"))
        n.precedesLast = delimiterRuleOf(*v);
    // toInt gives 0 for text that is not a number, so such a value is still set, as 0.
    if (const auto v = given(a, u"et-al-min"))
        n.etAlMin = v->toInt();
    if (const auto v = given(a, u"et-al-use-first"))
        n.etAlUseFirst = v->toInt();
    if (const auto v = given(a, u"et-al-subsequent-min"))
        n.etAlSubsequentMin = v->toInt();
    if (const auto v = given(a, u"et-al-subsequent-use-first"))
        n.etAlSubsequentUseFirst = v->toInt();
    // Here only "true" turns the option on, whereas initialize below is on for any value but
    // "false".
    if (const auto v = given(a, u"et-al-use-last"))
        n.etAlUseLast = *v == u"true";
    if (const auto v = given(a, inherited ? u"name-form" : u"form"))
        n.form = *v == u"short"   ? NameForm::Short
                 : *v == u"count" ? NameForm::Count
                                  : NameForm::Long;
    if (const auto v = given(a, u"initialize"))
        n.initialize = *v != u"false";
    // Tested with contains, because an empty string is a setting of its own here and differs from
    // no attribute at all. The same goes for sort-separator.
    if (a.contains(u"initialize-with"))
        n.initializeWith = a.value(u"initialize-with");
    if (const auto v = given(a, u"name-as-sort-order"))
        n.nameAsSortOrder = *v == u"all"     ? SortOrder::All
                            : *v == u"first" ? SortOrder::First
                                             : SortOrder::None;
    if (a.contains(u"sort-separator"))
        n.sortSeparator = a.value(u"sort-separator");
    return n;
}

}  // namespace

NameAttributes nameAttributesOf(const Attributes& attributes)
{
    return read({[&](QStringView k) { return attributes.value(k); },
                 [&](QStringView k) { return attributes.contains(k); }},
                false);
}

InheritedNames inheritedNamesOf(const QHash<QString, QString>& options)
{
    // The hash is keyed by QString, so each view has to be turned into one for the lookup.
    const Reader a{[&](QStringView k) { return options.value(k.toString()); },
                   [&](QStringView k) { return options.contains(k.toString()); }};
    InheritedNames n;
    n.name = read(a, true);
    // Unlike the name delimiter, this does not tell an empty value from a missing one.
    n.namesDelimiter = a.value(u"names-delimiter");
    // Any other value given, such as "display-and-sort", means DisplayAndSort.
    if (const auto v = given(a, u"demote-non-dropping-particle"))
        n.demote = *v == u"never"       ? Demote::Never
                   : *v == u"sort-only" ? Demote::SortOnly
                                        : Demote::DisplayAndSort;
    // A missing option compares unequal to "false" and so leaves hyphens on.
    n.initializeWithHyphen = a.value(u"initialize-with-hyphen") != u"false";
    return n;
}

}  // namespace quillmere::styles
