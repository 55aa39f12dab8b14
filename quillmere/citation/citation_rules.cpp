/*
 * Holds the reference style as constant tables and hands out the rule for a source kind. A rule's
 * line row and search row are filled from the same slot, and the search text is then looked up in
 * the finished line to place the run style. The search row must therefore repeat a stretch of the
 * line row exactly, punctuation included, or nothing is marked. A change to the punctuation of a
 * line usually needs the same change in its search row.
 */
#include "citation_rules.h"

namespace quillmere {
namespace {

using Type = CitationSegment::Type;

// The segment only views its text, which must outlive the table; string literals do.
constexpr CitationSegment literal(QStringView text)
{
    return {.type = Type::Literal, .text = text};
}

// Being consteval, this resolves the control name while compiling, so formatting a line does no
// lookup by name.
consteval CitationSegment field(QStringView controlName)
{
    return {.type = Type::Field, .field = fieldRef(controlName)};
}

// `checkBox` names the box that picks the prefix, not the field with the page numbers; that one
// follows as a segment of its own.
consteval CitationSegment pages(QStringView checkBox, QStringView clear, QStringView ticked)
{
    return {.type = Type::PagePrefix,
            .field = fieldRef(checkBox),
            .clear = clear,
            .ticked = ticked};
}

// clang-format off
constexpr CitationSegment kBookLine[] = {
    field(u"BookAL"), literal(u", "), field(u"BookAF"), literal(u". ("), field(u"BookPY"),
    literal(u"). "), field(u"BookT"), literal(u". "), field(u"BookPC"), literal(u": "),
    field(u"BookPN"), literal(u".")};
constexpr CitationSegment kBookSearch[] = {field(u"BookT")};

// The first date runs year, month, day, the second month, day, year: "(2003, May 4)" but
// "Retrieved June 1, 2003 from ". The line ends with the URL, with no full stop after it.
constexpr CitationSegment kWebLine[] = {
    field(u"WebAL"), literal(u", "), field(u"WebAF"), literal(u". ("), field(u"WebRY"),
    literal(u", "), field(u"WebRM"), literal(u" "), field(u"WebRD"), literal(u"). "),
    field(u"WebT"), literal(u". Retrieved "), field(u"WebTM"), literal(u" "), field(u"WebTD"),
    literal(u", "), field(u"WebTY"), literal(u" from "), field(u"WebURL")};

// The prefixes carry no space here: with NewspaperPN "4" and the box clear the line ends in
// "p.4.", and with "4-6" and the box ticked in "pp.4-6.".
constexpr CitationSegment kNewspaperLine[] = {
    field(u"NewspaperAL"), literal(u", "), field(u"NewspaperAF"), literal(u". ("),
    field(u"NewspaperPY"), literal(u", "), field(u"NewspaperPM"), literal(u" "),
    field(u"NewspaperPD"), literal(u"). "), field(u"NewspaperAT"), literal(u". "),
    field(u"NewspaperNT"), literal(u", "), pages(u"NewspaperPC", u"p.", u"pp."),
    field(u"NewspaperPN"), literal(u".")};
constexpr CitationSegment kNewspaperSearch[] = {field(u"NewspaperNT")};

constexpr CitationSegment kMagLine[] = {
    field(u"MagAL"), literal(u", "), field(u"MagAF"), literal(u". ("), field(u"MagPY"),
    literal(u", "), field(u"MagPM"), literal(u" "), field(u"MagPD"), literal(u"). "),
    field(u"MagAT"), literal(u". "), field(u"MagMT"), literal(u" "), field(u"MagV"),
    literal(u" ("), field(u"MagI"), literal(u"), "), field(u"MagP"), literal(u".")};
// The run goes past the title: MagMT "Science", MagV "12" and MagI "3" give "Science 12 (3),",
// closing comma included. The literals keep this text from being empty even when all three fields
// are blank.
constexpr CitationSegment kMagSearch[] = {
    field(u"MagMT"), literal(u" "), field(u"MagV"), literal(u" ("), field(u"MagI"),
    literal(u"),")};

constexpr CitationSegment kEncyCDLine[] = {
    field(u"EncyCDAL"), literal(u", "), field(u"EncyCDAF"), literal(u" ("), field(u"EncyCDPY"),
    literal(u"). "), field(u"EncyCDAT"), literal(u". "), field(u"EncyCDEN"), literal(u". ["),
    field(u"EncyCDEF"), literal(u"]. "), field(u"EncyCDPN")};
constexpr CitationSegment kEncyCDSearch[] = {field(u"EncyCDEN")};

// Unlike the newspaper's, these prefixes end in a space: EncyV "3", a ticked box and EncyP "12-15"
// give "(Vol.3, pp. 12-15). ".
constexpr CitationSegment kEncyLine[] = {
    field(u"EncyAL"), literal(u", "), field(u"EncyAF"), literal(u" ("), field(u"EncyPY"),
    literal(u"). "), field(u"EncyAT"), literal(u". "), field(u"EncyEN"), literal(u" (Vol."),
    field(u"EncyV"), literal(u", "), pages(u"EncyPP", u"p. ", u"pp. "), field(u"EncyP"),
    literal(u"). "), field(u"EncyPC"), literal(u", "), field(u"EncyPS"), literal(u": "),
    field(u"EncyPN"), literal(u".")};
constexpr CitationSegment kEncySearch[] = {field(u"EncyEN")};

constexpr CitationSegment kEPerLine[] = {
    field(u"EPerAL"), literal(u", "), field(u"EPerAF"), literal(u". ("), field(u"EPerPY"),
    literal(u", "), field(u"EPerPM"), literal(u" "), field(u"EPerPD"), literal(u"). "),
    field(u"EPerAT"), literal(u". "), field(u"EPerPT"), literal(u", "), field(u"EPerVN"),
    literal(u"("), field(u"EPerIN"), literal(u"). "), field(u"EPerPN"), literal(u". "),
    literal(u"Retrieved "), field(u"EPerRM"), literal(u" "), field(u"EPerRD"), literal(u", "),
    field(u"EPerRY"), literal(u" from "), field(u"EPerURL")};
// Matches from the title through the full stop after the issue, as in "Title, 12(3).", with no
// space before the bracket, just as the line has it.
constexpr CitationSegment kEPerSearch[] = {
    field(u"EPerPT"), literal(u", "), field(u"EPerVN"), literal(u"("), field(u"EPerIN"),
    literal(u").")};

constexpr CitationSegment kCdLine[] = {
    field(u"CDAL"), literal(u", "), field(u"CDAF"), literal(u". ("), field(u"CDPY"),
    literal(u", "), field(u"CDPM"), literal(u" "), field(u"CDPD"), literal(u"). "),
    field(u"CDAT"), literal(u". [CD-ROM]. "), field(u"CDJT"), literal(u", "), field(u"CDVN"),
    literal(u", "), field(u"CDPN"), literal(u". Abstracted from: "), field(u"CDN"),
    literal(u".")};
// Ends in the comma that the line puts after CDVN, so the underline covers that comma too.
constexpr CitationSegment kCdSearch[] = {
    field(u"CDJT"), literal(u", "), field(u"CDVN"), literal(u",")};

// The names change order: family name first at the start, given name first in the bracket, as in
// "Lee, A. (2004, May 3). [Interview with Ann Ray].".
constexpr CitationSegment kInterviewLine[] = {
    field(u"IntYL"), literal(u", "), field(u"IntYF"), literal(u". ("), field(u"IntY"),
    literal(u", "), field(u"IntM"), literal(u" "), field(u"IntD"),
    literal(u"). [Interview with "), field(u"IntIF"), literal(u" "), field(u"IntIL"),
    literal(u"].")};

constexpr CitationSegment kEmailLine[] = {
    field(u"EmailAL"), literal(u", "), field(u"EmailAF"), literal(u". ("), field(u"EmailY"),
    literal(u", "), field(u"EmailM"), literal(u" "), field(u"EmailD"),
    literal(u"). [E-mail to "), field(u"EmailRF"), literal(u" "), field(u"EmailRL"),
    literal(u"], [On-Line]. Available E-mail: "), field(u"EmailRA")};

// Every other type: author, year, title, then what holds it and who published it.
constexpr CitationSegment kOtherLine[] = {
    field(u"OtherAL"), literal(u", "), field(u"OtherAG"), literal(u". ("), field(u"OtherPY"),
    literal(u"). "), field(u"OtherT"), literal(u". "), field(u"OtherCT"), literal(u", "),
    field(u"OtherV"), literal(u"("), field(u"OtherI"), literal(u"), "), field(u"OtherP"),
    literal(u". "), field(u"OtherPC"), literal(u": "), field(u"OtherPN"), literal(u". "),
    field(u"OtherDU")};
// Marks the source's own title, not OtherCT, the title of what holds it.
constexpr CitationSegment kOtherSearch[] = {field(u"OtherT")};
constexpr CitationRule kOtherRule{SourceKind::OtherType, kOtherLine, kOtherSearch,
                                  RunStyle::Italic};

// The order of the rows is the lookup key and must follow the kind codes. An empty search row goes
// with RunStyle::Plain, since there is no text to look for.
constexpr CitationRule kRules[] = {
    {SourceKind::Book,                   kBookLine,      kBookSearch,      RunStyle::Italic},
    {SourceKind::WebPage,                kWebLine,       {},               RunStyle::Plain},
    {SourceKind::Newspaper,              kNewspaperLine, kNewspaperSearch, RunStyle::Italic},
    {SourceKind::MonthlyMagazine,        kMagLine,       kMagSearch,       RunStyle::Italic},
    {SourceKind::ElectronicEncyclopedia, kEncyCDLine,    kEncyCDSearch,    RunStyle::Italic},
    {SourceKind::PrintedEncyclopedia,    kEncyLine,      kEncySearch,      RunStyle::Italic},
    {SourceKind::ElectronicPeriodical,   kEPerLine,      kEPerSearch,      RunStyle::Italic},
    {SourceKind::CdRom,                  kCdLine,        kCdSearch,        RunStyle::Underline},
    {SourceKind::Interview,              kInterviewLine, {},               RunStyle::Plain},
    {SourceKind::Email,                  kEmailLine,     {},               RunStyle::Plain},
};
// clang-format on

// citationRule() finds a rule by its place in the table; every field a rule names belongs to
// the rule's own kind.
static_assert(isKindTable(kRules, [](const CitationRule& rule) {
    for (const auto& row : {rule.line, rule.search}) {
        for (const CitationSegment& segment : row) {
            // Literals are exempt because their unused `field` defaults to a Book field, which
            // would fail the check in the rule of any other kind. Page prefixes are checked by
            // their check box.
            if (segment.type != Type::Literal && segment.field.kind != rule.kind)
                return false;
        }
    }
    return true;
}));

}  // namespace

const CitationRule& citationRule(SourceKind kind)
{
    // OtherType has its rule outside the table, so it must be caught before the index is used.
    return kind == SourceKind::OtherType ? kOtherRule : kRules[kindIndex(kind)];
}

}  // namespace quillmere
