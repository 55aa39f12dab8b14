/*
 * Lists the CSL variables and item types known here with the labels to show for them, and turns a
 * variable's JSON value into text. Both tables are constants searched by one template,
 * findByName(), through findCslVariable() and findCslType(); the label functions build on those
 * two. A name outside the tables is no error: the lookups give null and the label functions give
 * the name itself. Nothing is stored between calls, so they can be made in any order.
 */
#include "csl_variables.h"

#include <QLocale>

#include <algorithm>
#include <iterator>

namespace quillmere {
namespace {

using enum CslValue;

// clang-format off
constexpr CslVariableDef kVariables[] = {
    {u"author",                   Name,   u"Author",                   u"authors"},
    {u"editor",                   Name,   u"Editor",                   u"editors"},
    {u"translator",               Name,   u"Translator",               u"translators"},
    {u"collection-editor",        Name,   u"Series editor",            u"series editors"},
    {u"container-author",         Name,   u"Container author",         u"container authors"},
    {u"editorial-director",       Name,   u"Editorial director",       u"editorial directors"},
    {u"chair",                    Name,   u"Chair",                    u"chairs"},
    {u"compiler",                 Name,   u"Compiler",                 u"compilers"},
    {u"composer",                 Name,   u"Composer",                 u"composers"},
    {u"contributor",              Name,   u"Contributor",              u"contributors"},
    {u"curator",                  Name,   u"Curator",                  u"curators"},
    {u"director",                 Name,   u"Director",                 u"directors"},
    {u"executive-producer",       Name,   u"Executive producer",       u"executive producers"},
    {u"guest",                    Name,   u"Guest",                    u"guests"},
    {u"host",                     Name,   u"Host",                     u"hosts"},
    {u"illustrator",              Name,   u"Illustrator",              u"illustrators"},
    {u"interviewer",              Name,   u"Interviewer",              u"interviewers"},
    {u"narrator",                 Name,   u"Narrator",                 u"narrators"},
    {u"organizer",                Name,   u"Organizer",                u"organizers"},
    {u"original-author",          Name,   u"Original author",          u"original authors"},
    {u"performer",                Name,   u"Performer",                u"performers"},
    {u"producer",                 Name,   u"Producer",                 u"producers"},
    {u"recipient",                Name,   u"Recipient",                u"recipients"},
    {u"reviewed-author",          Name,   u"Reviewed author",          u"reviewed authors"},
    {u"script-writer",            Name,   u"Script writer",            u"script writers"},
    {u"series-creator",           Name,   u"Series creator",           u"series creators"},
    {u"issued",                   Date,   u"Issued"},
    {u"accessed",                 Date,   u"Accessed"},
    {u"available-date",           Date,   u"Available"},
    {u"event-date",               Date,   u"Event date"},
    {u"original-date",            Date,   u"Original date"},
    {u"submitted",                Date,   u"Submitted"},
    {u"abstract",                 Text,   u"Abstract"},
    {u"annote",                   Text,   u"Annotation"},
    {u"archive",                  Text,   u"Archive"},
    {u"archive_collection",       Text,   u"Archive collection"},
    {u"archive_location",         Text,   u"Archive location"},
    {u"archive-place",            Text,   u"Archive place"},
    {u"authority",                Text,   u"Authority"},
    {u"call-number",              Text,   u"Call number"},
    {u"chapter-number",           Number, u"Chapter number"},
    {u"citation-key",             Text,   u"Citation key"},
    {u"citation-label",           Text,   u"Citation label"},
    {u"collection-number",        Number, u"Series number"},
    {u"collection-title",         Text,   u"Series title"},
    {u"container-title",          Text,   u"Container title"},
    {u"container-title-short",    Text,   u"Short container title"},
    {u"dimensions",               Text,   u"Dimensions"},
    {u"division",                 Text,   u"Division"},
    {u"DOI",                      Text,   u"DOI"},
    {u"edition",                  Number, u"Edition"},
    {u"event",                    Text,   u"Event"},
    {u"event-place",              Text,   u"Event place"},
    {u"event-title",              Text,   u"Event title"},
    {u"genre",                    Text,   u"Genre"},
    {u"ISBN",                     Text,   u"ISBN"},
    {u"ISSN",                     Text,   u"ISSN"},
    {u"issue",                    Number, u"Issue"},
    {u"jurisdiction",             Text,   u"Jurisdiction"},
    {u"keyword",                  Text,   u"Keywords"},
    {u"language",                 Text,   u"Language"},
    {u"locator",                  Number, u"Locator"},
    {u"medium",                   Text,   u"Medium"},
    {u"note",                     Text,   u"Note"},
    {u"number",                   Number, u"Number"},
    {u"number-of-pages",          Number, u"Number of pages"},
    {u"number-of-volumes",        Number, u"Number of volumes"},
    {u"original-publisher",       Text,   u"Original publisher"},
    {u"original-publisher-place", Text,   u"Original publisher place"},
    {u"original-title",           Text,   u"Original title"},
    {u"page",                     Number, u"Pages"},
    {u"page-first",               Number, u"First page"},
    {u"part",                     Number, u"Part"},
    {u"part-title",               Text,   u"Part title"},
    {u"PMCID",                    Text,   u"PMCID"},
    {u"PMID",                     Text,   u"PMID"},
    {u"printing",                 Number, u"Printing"},
    {u"publisher",                Text,   u"Publisher"},
    {u"publisher-place",          Text,   u"Place"},
    {u"references",               Text,   u"References"},
    {u"reviewed-genre",           Text,   u"Reviewed genre"},
    {u"reviewed-title",           Text,   u"Reviewed title"},
    {u"scale",                    Text,   u"Scale"},
    {u"section",                  Number, u"Section"},
    {u"source",                   Text,   u"Source"},
    {u"status",                   Text,   u"Status"},
    {u"supplement",               Number, u"Supplement"},
    {u"title",                    Text,   u"Title"},
    {u"title-short",              Text,   u"Short title"},
    {u"URL",                      Text,   u"URL"},
    {u"version",                  Number, u"Version"},
    {u"volume",                   Number, u"Volume"},
    {u"volume-title",             Text,   u"Volume title"},
    {u"volume-title-short",       Text,   u"Short volume title"},
    {u"year-suffix",              Text,   u"Year suffix"},
};

// Sorted by label, not by name: "post-weblog" stands between "bill" and "book" because it reads
// "Blog post". A new type goes where its label belongs if a list shown in table order is to stay
// alphabetical. The separators are part of the names: "legal_case", "motion_picture",
// "musical_score" and "personal_communication" have an underscore, the other compound names a
// hyphen.
constexpr CslTypeDef kTypes[] = {
    {u"article",                u"Article"},
    {u"bill",                   u"Bill"},
    {u"post-weblog",            u"Blog post"},
    {u"book",                   u"Book"},
    {u"chapter",                u"Book chapter"},
    {u"review-book",            u"Book review"},
    {u"broadcast",              u"Broadcast"},
    {u"classic",                u"Classic work"},
    {u"collection",             u"Collection"},
    {u"paper-conference",       u"Conference paper"},
    {u"dataset",                u"Dataset"},
    {u"entry-dictionary",       u"Dictionary entry"},
    {u"document",               u"Document"},
    {u"entry-encyclopedia",     u"Encyclopedia entry"},
    {u"entry",                  u"Entry"},
    {u"event",                  u"Event"},
    {u"figure",                 u"Figure"},
    {u"graphic",                u"Graphic"},
    {u"hearing",                u"Hearing"},
    {u"interview",              u"Interview"},
    {u"article-journal",        u"Journal article"},
    {u"legal_case",             u"Legal case"},
    {u"legislation",            u"Legislation"},
    {u"article-magazine",       u"Magazine article"},
    {u"manuscript",             u"Manuscript"},
    {u"map",                    u"Map"},
    {u"motion_picture",         u"Motion picture"},
    {u"musical_score",          u"Musical score"},
    {u"article-newspaper",      u"Newspaper article"},
    {u"pamphlet",               u"Pamphlet"},
    {u"patent",                 u"Patent"},
    {u"performance",            u"Performance"},
    {u"periodical",             u"Periodical"},
    {u"personal_communication", u"Personal communication"},
    {u"post",                   u"Post"},
    {u"regulation",             u"Regulation"},
    {u"report",                 u"Report"},
    {u"review",                 u"Review"},
    {u"software",               u"Software"},
    {u"song",                   u"Song"},
    {u"speech",                 u"Speech"},
    {u"standard",               u"Standard"},
    {u"thesis",                 u"Thesis"},
    {u"treaty",                 u"Treaty"},
    {u"webpage",                u"Web page"},
};
// clang-format on

template <typename Def, std::size_t N>
const Def* findByName(const Def (&defs)[N], QStringView name)
{
    // A walk from the front, since neither table is ordered by name as a binary search would need.
    // The comparison is exact: "doi" does not find "DOI", nor "archive-location" the row
    // "archive_location". If a name were listed twice, the first row would win and the second
    // would never be found.
    const auto* found = std::find_if(std::begin(defs), std::end(defs),
                                     [name](const Def& d) { return d.name == name; });
    // The end of the array becomes null, so callers can test the result directly. A found row lies
    // in a constant table and stays valid for the whole run; the caller does not own it.
    return found == std::end(defs) ? nullptr : found;
}

}  // namespace

// The span keeps the order of the table: name variables, then dates, then text and number
// variables mixed. The names from author to editorial-director lead their group, as issued and
// accessed lead the dates; the other rows of each group run alphabetically, case ignored. Code
// that lists the span as it comes shows this order.
std::span<const CslVariableDef> cslVariables() { return kVariables; }
std::span<const CslTypeDef> cslTypes() { return kTypes; }

// The row tells the form of the value (Name, Date, Text or Number) as well as the label. A
// variable without a row, such as "custom", gives null, which has to be tested before either is
// read.
const CslVariableDef* findCslVariable(QStringView name) { return findByName(kVariables, name); }
// Knows more types than the kind tables of csl_mapping.cpp: "thesis" has a row here but no kind
// there. "personal-communication" has no row, as only the underscore spelling is listed;
// canonicalCslType() turns the one into the other.
const CslTypeDef* findCslType(QStringView name) { return findByName(kTypes, name); }

// A label can differ from its name in more than case: "collection-title" gives "Series title" and
// "publisher-place" gives "Place". It therefore cannot serve to look the row up again.
QStringView variableLabel(QStringView name)
{
    const CslVariableDef* def = findCslVariable(name);
    // For an unknown name the result is the caller's own view, not a copy, and is valid only while
    // the text behind `name` lives. A label from the table has no such limit.
    return def ? def->label : name;
}

// Wants the type as the item has it: "post-weblog" gives "Blog post", but passed through
// canonicalCslType() first it would read "Web page". An unknown type comes back as given, under
// the same lifetime limit as in variableLabel().
QStringView typeLabel(QStringView name)
{
    const CslTypeDef* def = findCslType(name);
    return def ? def->label : name;
}

// For variables whose value is a single string or number. In CSL-JSON names are arrays and dates
// are objects, so for those, as for a missing value, toString() gives an empty text; nameFields()
// and dateFields() read such forms.
QString variableText(const QJsonValue& value)
{
    // A volume or issue may come as a number instead of a string. The shortest form that reads
    // back as the same number gives "12" for 12 and "1.5" for 1.5; toInteger() would give 0 for
    // 1.5, and the default of six digits would round 12.34567 to 12.3457.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

}  // namespace quillmere
