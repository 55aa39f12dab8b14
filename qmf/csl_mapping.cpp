/*
 * Holds the constant tables that tie each kind of source to a CSL type and its fields to CSL
 * variables, with the lookups over them. Each kind has its own list of variables, and kKinds joins
 * these lists to the kind codes, so one lookup by code leads to the whole mapping. A separate
 * alias table turns other spellings of a type into those used here. Nothing is converted in this
 * code; the shape in each row says how its fields are to be combined.
 */
#include "csl_mapping.h"

#include <algorithm>

namespace qmf {
namespace {

using enum CslShape;

// clang-format off
constexpr CslVariable kBook[] = {
    {u"author",          Name, u"AL", u"AF"},
    {u"issued",          Date, u"PY"},
    {u"title",           Text, u"T"},
    {u"publisher",       Text, u"PN"},
    {u"publisher-place", Text, u"PC"},
};
// RY, RM and RD give the issue date here, but the access date in the electronic periodical below,
// so a row must not be copied between kinds by its field codes.
constexpr CslVariable kWebPage[] = {
    {u"author",   Name, u"AL", u"AF"},
    {u"issued",   Date, u"RY", u"RM", u"RD"},   // the page's last revision
    {u"title",    Text, u"T"},
    {u"accessed", Date, u"TY", u"TM", u"TD"},
    {u"URL",      Text, u"URL"},
};
// Field codes have a meaning only within their kind: PN and PC are the page and its check box
// here, but publisher and place for a book.
constexpr CslVariable kNewspaper[] = {
    {u"author",          Name,  u"AL", u"AF"},
    {u"issued",          Date,  u"PY", u"PM", u"PD"},
    {u"title",           Text,  u"AT"},
    {u"container-title", Text,  u"NT"},
    {u"page",            Pages, u"PN", u"PC"},
};
// The page is a plain Text row because this kind has no check box to go with it.
constexpr CslVariable kMonthlyMagazine[] = {
    {u"author",          Name, u"AL", u"AF"},
    {u"issued",          Date, u"PY", u"PM", u"PD"},
    {u"title",           Text, u"AT"},
    {u"container-title", Text, u"MT"},
    {u"volume",          Text, u"V"},
    {u"issue",           Text, u"I"},
    {u"page",            Text, u"P"},
};
constexpr CslVariable kElectronicEncyclopedia[] = {
    {u"author",          Name, u"AL", u"AF"},
    {u"issued",          Date, u"PY"},
    {u"title",           Text, u"AT"},
    {u"container-title", Text, u"EN"},
    {u"medium",          Text, u"EF"},
    {u"publisher",       Text, u"PN"},
};
// The one kind whose place comes from two fields, hence Place where the book has Text.
constexpr CslVariable kPrintedEncyclopedia[] = {
    {u"author",          Name,  u"AL", u"AF"},
    {u"issued",          Date,  u"PY"},
    {u"title",           Text,  u"AT"},
    {u"container-title", Text,  u"EN"},
    {u"volume",          Text,  u"V"},
    {u"page",            Pages, u"P", u"PP"},
    {u"publisher-place", Place, u"PC", u"PS"},
    {u"publisher",       Text,  u"PN"},
};
constexpr CslVariable kElectronicPeriodical[] = {
    {u"author",          Name, u"AL", u"AF"},
    {u"issued",          Date, u"PY", u"PM", u"PD"},
    {u"title",           Text, u"AT"},
    {u"container-title", Text, u"PT"},
    {u"volume",          Text, u"VN"},
    {u"issue",           Text, u"IN"},
    {u"page",            Text, u"PN"},
    {u"accessed",        Date, u"RY", u"RM", u"RD"},
    {u"URL",             Text, u"URL"},
};
// In the Fixed row the third entry is the value itself, not a field code. It sets this kind apart
// from the electronic periodical, which has the same CSL type.
constexpr CslVariable kCdRom[] = {
    {u"author",          Name,  u"AL", u"AF"},
    {u"issued",          Date,  u"PY", u"PM", u"PD"},
    {u"title",           Text,  u"AT"},
    {u"container-title", Text,  u"JT"},
    {u"volume",          Text,  u"VN"},
    {u"page",            Text,  u"PN"},
    {u"source",          Text,  u"N"},          // the database the article is abstracted from
    {u"medium",          Fixed, u"CD-ROM"},
};
// In CSL the author of an interview is the person interviewed; the user is the interviewer.
constexpr CslVariable kInterview[] = {
    {u"author",      Name, u"IL", u"IF"},
    {u"interviewer", Name, u"YL", u"YF"},
    {u"issued",      Date, u"Y", u"M", u"D"},
};
constexpr CslVariable kEmail[] = {
    {u"author",    Name, u"AL", u"AF"},
    {u"recipient", Name, u"RL", u"RF"},
    {u"issued",    Date, u"Y", u"M", u"D"},
    {u"note",      Text, u"RA"},                // CSL has no variable for an e-mail address
};

// Row n - 1 must hold kind n, because cslKind finds a kind by its index. Kinds 5 and 6 share a
// type, as do 7 and 8, so the type alone does not tell the kind.
constexpr CslKind kKinds[] = {
    {1,  u"book",                   kBook},
    {2,  u"webpage",                kWebPage},
    {3,  u"article-newspaper",      kNewspaper},
    {4,  u"article-magazine",       kMonthlyMagazine},
    {5,  u"entry-encyclopedia",     kElectronicEncyclopedia},
    {6,  u"entry-encyclopedia",     kPrintedEncyclopedia},
    {7,  u"article-journal",        kElectronicPeriodical},
    {8,  u"article-journal",        kCdRom},
    {9,  u"interview",              kInterview},
    {10, u"personal_communication", kEmail},
};

struct TypeAlias {
    QStringView other;
    QStringView ours;
};
// The right-hand names must be spelled as in kKinds; the last row differs from its partner only in
// a hyphen for an underscore.
constexpr TypeAlias kAliases[] = {
    {u"post-weblog",            u"webpage"},
    {u"post",                   u"webpage"},
    {u"entry-dictionary",       u"entry-encyclopedia"},
    {u"personal-communication", u"personal_communication"},
};
// clang-format on

}  // namespace

std::span<const CslKind> cslKinds() { return kKinds; }

const CslKind* cslKind(int kindCode)
{
    // Tested before indexing: 10 leads to the last row at index 9, while 0 and 11 give null.
    if (kindCode < 1 || kindCode > int(std::size(kKinds)))
        return nullptr;
    return &kKinds[kindCode - 1];
}

// An unknown type comes back as it was given, so the result need not be a type in kKinds. It then
// still views the caller's characters and lives no longer than they do.
QStringView canonicalCslType(QStringView type)
{
    // The comparison is exact and minds case: "post-weblog" gives "webpage", but "Post-Weblog"
    // stays as it is.
    const auto* alias = std::find_if(std::begin(kAliases), std::end(kAliases),
                                     [type](const TypeAlias& a) { return a.other == type; });
    return alias == std::end(kAliases) ? type : alias->ours;
}

}  // namespace qmf
