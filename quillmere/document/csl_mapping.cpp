/*
 * Holds, as compile-time tables, which CSL variables carry which fields for each kind of source.
 * The small consteval functions build one row per variable, the kind tables collect the rows, and
 * kKinds ties a table to its kind and CSL type, with kOtherKind standing apart. cslKinds() and
 * cslKind() hand out views of these constants, so nothing is set up at run time and no call
 * depends on an earlier one. canonicalCslType() works on type names alone; the other two do not
 * apply it.
 */
#include "csl_mapping.h"

#include <algorithm>
#include <iterator>

namespace quillmere {
namespace {

using enum CslShape;

// Like the row builders below, this runs while compiling, so the tables hold ready FieldRefs and
// no field name is looked up at run time.
consteval CslVariable text(QStringView variable, QStringView field)
{
    return {.variable = variable, .shape = Text, .first = fieldRef(field)};
}
consteval CslVariable name(QStringView variable, QStringView family, QStringView given)
{
    return {.variable = variable,
            .shape = Name,
            .first = fieldRef(family),
            .second = fieldRef(given)};
}
// For kinds with a year field alone: second and third stay empty, so a reader of the row has to
// test them before use.
consteval CslVariable date(QStringView variable, QStringView year)
{
    return {.variable = variable, .shape = Date, .first = fieldRef(year)};
}
consteval CslVariable date(QStringView variable, QStringView year, QStringView month,
                           QStringView day)
{
    return {.variable = variable,
            .shape = Date,
            .first = fieldRef(year),
            .second = fieldRef(month),
            .third = fieldRef(day)};
}
// For a page field with a check box beside it; kinds without the box, such as kMonthlyMagazine,
// map "page" with text().
consteval CslVariable pages(QStringView variable, QStringView pages, QStringView severalBox)
{
    return {.variable = variable,
            .shape = Pages,
            .first = fieldRef(pages),
            .second = fieldRef(severalBox)};
}
consteval CslVariable place(QStringView variable, QStringView city, QStringView state)
{
    return {.variable = variable,
            .shape = Place,
            .first = fieldRef(city),
            .second = fieldRef(state)};
}
consteval CslVariable fixed(QStringView variable, QStringView constant)
{
    return {.variable = variable, .shape = Fixed, .constant = constant};
}
// The row is listed under DOI although its field may hold a URL, so a search of kOtherType for a
// "URL" row finds none.
consteval CslVariable doiOrUrl(QStringView field)
{
    return {.variable = u"DOI", .shape = DoiOrUrl, .first = fieldRef(field)};
}

// clang-format off
constexpr CslVariable kBook[] = {
    name(u"author", u"BookAL", u"BookAF"),
    date(u"issued", u"BookPY"),
    text(u"title", u"BookT"),
    text(u"publisher", u"BookPN"),
    text(u"publisher-place", u"BookPC"),
};
constexpr CslVariable kWebPage[] = {
    name(u"author", u"WebAL", u"WebAF"),
    date(u"issued", u"WebRY", u"WebRM", u"WebRD"),   // the page's last revision
    text(u"title", u"WebT"),
    date(u"accessed", u"WebTY", u"WebTM", u"WebTD"),
    text(u"URL", u"WebURL"),
};
constexpr CslVariable kNewspaper[] = {
    name(u"author", u"NewspaperAL", u"NewspaperAF"),
    date(u"issued", u"NewspaperPY", u"NewspaperPM", u"NewspaperPD"),
    text(u"title", u"NewspaperAT"),
    text(u"container-title", u"NewspaperNT"),
    pages(u"page", u"NewspaperPN", u"NewspaperPC"),
};
constexpr CslVariable kMonthlyMagazine[] = {
    name(u"author", u"MagAL", u"MagAF"),
    date(u"issued", u"MagPY", u"MagPM", u"MagPD"),
    text(u"title", u"MagAT"),
    text(u"container-title", u"MagMT"),
    text(u"volume", u"MagV"),
    text(u"issue", u"MagI"),
    text(u"page", u"MagP"),
};
// Shares its CSL type with the printed encyclopedia, whose table has no "medium" row.
constexpr CslVariable kElectronicEncyclopedia[] = {
    name(u"author", u"EncyCDAL", u"EncyCDAF"),
    date(u"issued", u"EncyCDPY"),
    text(u"title", u"EncyCDAT"),
    text(u"container-title", u"EncyCDEN"),
    text(u"medium", u"EncyCDEF"),
    text(u"publisher", u"EncyCDPN"),
};
constexpr CslVariable kPrintedEncyclopedia[] = {
    name(u"author", u"EncyAL", u"EncyAF"),
    date(u"issued", u"EncyPY"),
    text(u"title", u"EncyAT"),
    text(u"container-title", u"EncyEN"),
    text(u"volume", u"EncyV"),
    pages(u"page", u"EncyP", u"EncyPP"),
    place(u"publisher-place", u"EncyPC", u"EncyPS"),
    text(u"publisher", u"EncyPN"),
};
constexpr CslVariable kElectronicPeriodical[] = {
    name(u"author", u"EPerAL", u"EPerAF"),
    date(u"issued", u"EPerPY", u"EPerPM", u"EPerPD"),
    text(u"title", u"EPerAT"),
    text(u"container-title", u"EPerPT"),
    text(u"volume", u"EPerVN"),
    text(u"issue", u"EPerIN"),
    text(u"page", u"EPerPN"),
    date(u"accessed", u"EPerRY", u"EPerRM", u"EPerRD"),
    text(u"URL", u"EPerURL"),
};
// kElectronicPeriodical has the same CSL type, article-journal, but no "medium" row; the constant
// here comes from no field, so the user cannot edit it through one.
constexpr CslVariable kCdRom[] = {
    name(u"author", u"CDAL", u"CDAF"),
    date(u"issued", u"CDPY", u"CDPM", u"CDPD"),
    text(u"title", u"CDAT"),
    text(u"container-title", u"CDJT"),
    text(u"volume", u"CDVN"),
    text(u"page", u"CDPN"),
    text(u"source", u"CDN"),          // the database the article is abstracted from
    fixed(u"medium", u"CD-ROM"),
};
// In CSL the author of an interview is the person interviewed; the user is the interviewer.
constexpr CslVariable kInterview[] = {
    name(u"author", u"IntIL", u"IntIF"),
    name(u"interviewer", u"IntYL", u"IntYF"),
    date(u"issued", u"IntY", u"IntM", u"IntD"),
};
constexpr CslVariable kEmail[] = {
    name(u"author", u"EmailAL", u"EmailAF"),
    name(u"recipient", u"EmailRL", u"EmailRF"),
    date(u"issued", u"EmailY", u"EmailM", u"EmailD"),
    text(u"note", u"EmailRA"),                // CSL has no variable for an e-mail address
};

constexpr CslVariable kOtherType[] = {
    name(u"author", u"OtherAL", u"OtherAG"),
    date(u"issued", u"OtherPY"),
    text(u"title", u"OtherT"),
    text(u"container-title", u"OtherCT"),
    text(u"publisher", u"OtherPN"),
    text(u"publisher-place", u"OtherPC"),
    text(u"volume", u"OtherV"),
    text(u"issue", u"OtherI"),
    text(u"page", u"OtherP"),
    doiOrUrl(u"OtherDU"),
};
// Not a row of kKinds, so a loop over cslKinds() does not meet it; cslKind() is the way to it.
constexpr CslKind kOtherKind{SourceKind::OtherType, u"document", kOtherType};

// cslKind() picks a row by kindIndex(), so a row moved out of kind order would give one kind
// another's mapping. The types entry-encyclopedia and article-journal each stand twice, so a type
// alone does not settle the kind.
constexpr CslKind kKinds[] = {
    {SourceKind::Book, u"book",                   kBook},
    {SourceKind::WebPage, u"webpage",                kWebPage},
    {SourceKind::Newspaper, u"article-newspaper",      kNewspaper},
    {SourceKind::MonthlyMagazine, u"article-magazine",       kMonthlyMagazine},
    {SourceKind::ElectronicEncyclopedia, u"entry-encyclopedia",     kElectronicEncyclopedia},
    {SourceKind::PrintedEncyclopedia, u"entry-encyclopedia",     kPrintedEncyclopedia},
    {SourceKind::ElectronicPeriodical, u"article-journal",        kElectronicPeriodical},
    {SourceKind::CdRom, u"article-journal",        kCdRom},
    {SourceKind::Interview, u"interview",              kInterview},
    {SourceKind::Email, u"personal_communication", kEmail},
};

// clang-format on

static_assert(isKindTable(kKinds, [](const CslKind& kind) {
    // A row may refer only to fields of the kind it is listed under: "BookT" in kWebPage would
    // make this false. Empty references are passed over, which lets year-only dates and Fixed rows
    // through.
    for (const CslVariable& v : kind.variables) {
        for (const auto& field : {v.first, v.second, v.third}) {
            if (field && field->kind != kind.kind)
                return false;
        }
    }
    return true;
}));

struct TypeAlias {
    QStringView other;
    QStringView ours;
};
// The result of a lookup is not looked up again, so a name on the right has to be a type that
// kKinds uses, never another alias.
constexpr TypeAlias kAliases[] = {
    {u"post-weblog", u"webpage"},
    {u"post", u"webpage"},
    {u"entry-dictionary", u"entry-encyclopedia"},
    {u"personal-communication", u"personal_communication"},
    // A paper in proceedings keeps its proceedings, volume and pages as a periodical's do.
    {u"paper-conference", u"article-journal"},
};
}  // namespace

std::span<const CslKind> cslKinds() { return kKinds; }

const CslKind& cslKind(SourceKind kind)
{
    // OtherType has no row in kKinds, so it has to be caught before the index is used.
    return kind == SourceKind::OtherType ? kOtherKind : kKinds[kindIndex(kind)];
}

// Compares exactly, case included: "post" gives "webpage", and "thesis" comes back unchanged. An
// unchanged result is the caller's own view, valid only while the text behind it lives.
QStringView canonicalCslType(QStringView type)
{
    const auto* alias = std::find_if(std::begin(kAliases), std::end(kAliases),
                                     [type](const TypeAlias& a) { return a.other == type; });
    return alias == std::end(kAliases) ? type : alias->ours;
}

}  // namespace quillmere
