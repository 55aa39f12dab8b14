#include "record_types.h"

#include <array>

namespace quillmere::interchange {
namespace {

using enum Level;

struct TypeHint {
    QStringView tag;
    QStringView value;
    Level level = Main;
};

struct TypeRow {
    QStringView cslType;
    std::array<TypeHint, 4> hints;  // the first one is what a record of this type is known by
    bool editedHost = false;
    bool serialHost = false;
};

constexpr QStringView kGenre = u"GENRE:BIBUTILS";
constexpr QStringView kMarc = u"GENRE:MARC";
constexpr QStringView kIssuance = u"ISSUANCE";
// The genre words a reader does not know, kept as they were written (EndNote's %9, MODS'
// <genre> without an authority, BibLaTeX's type field).
constexpr QStringView kUnknown = u"GENRE:UNKNOWN";

// What the library's own readers put into a record of each type, and so what its writers
// look for; then whether the host is edited and whether it is a serial. Rows are tried in
// order: the more specific hints first.
// clang-format off
constexpr TypeRow kTypes[] = {
    {u"article-journal",   {{{kGenre, u"journal article"}, {kIssuance, u"continuing", Host},
                             {kMarc, u"periodical", Host}, {kGenre, u"academic journal", Host}}},
     false, true},
    {u"article-magazine",  {{{kGenre, u"magazine article"}, {kIssuance, u"continuing", Host},
                             {kGenre, u"magazine", Host}}}, false, true},
    {u"article-newspaper", {{{kGenre, u"newspaper article"}, {kIssuance, u"continuing", Host},
                             {kMarc, u"newspaper", Host}}}, false, true},
    // Only MODS keeps an entry's own genre; the other formats have no type for it and hold
    // it as the chapter of an edited book, which it is written as there.
    {u"entry-encyclopedia", {{{kUnknown, u"encyclopedia entry"}, {kGenre, u"book chapter"},
                              {kMarc, u"book", Host}, {kIssuance, u"monographic", Host}}},
     true, false},
    {u"chapter",           {{{kGenre, u"book chapter"}, {kMarc, u"book", Host},
                             {kIssuance, u"monographic", Host}}}, true, false},
    {u"paper-conference",  {{{kMarc, u"conference publication", Host}}}, true, false},
    {u"thesis",            {{{kMarc, u"thesis"}}}},
    {u"report",            {{{kMarc, u"technical report"}}}},
    // "electronic" is what RIS (ELEC), BibTeX and BibLaTeX (@Electronic) write a page as,
    // "web site" what EndNote does (Electronic Source).
    {u"webpage",           {{{kMarc, u"web site"}, {kMarc, u"electronic"}}}},
    // RIS (PCOMM), EndNote and MODS; BibTeX and BibLaTeX have no type for it (@Misc).
    {u"personal_communication", {{{kGenre, u"communication"}}}},
    // EndNote (as %9) and MODS; RIS, BibTeX and BibLaTeX have no type for it.
    {u"interview",         {{{kMarc, u"interview"}, {kGenre, u"interview"}}}},
    {u"manuscript",        {{{kGenre, u"unpublished"}}}},
    {u"patent",            {{{kMarc, u"patent"}}}},
    {u"map",               {{{kMarc, u"map"}}}},
    {u"book",              {{{kMarc, u"book"}, {kIssuance, u"monographic"}}}},
    {u"document",          {{{kGenre, u"miscellaneous"}}}},
};

// Further hints some readers give instead, for reading only.
struct TypeAlias {
    TypeHint hint;
    QStringView cslType;
};
constexpr TypeAlias kAliases[] = {
    {{kGenre, u"collection", Host},            u"chapter"},
    {{kMarc, u"conference publication"},       u"paper-conference"},
    {{kGenre, u"Ph.D. thesis"},                u"thesis"},
    {{kGenre, u"Masters thesis"},              u"thesis"},
    {{kGenre, u"report"},                      u"report"},
    {{kMarc, u"instruction"},                  u"report"},
    {{kGenre, u"magazine", Host},              u"article-magazine"},
    {{kMarc, u"newspaper", Host},              u"article-newspaper"},
    {{kMarc, u"periodical", Host},             u"article-journal"},
    {{kIssuance, u"continuing", Host},         u"article-journal"},
    {{kGenre, u"electronic"},                  u"webpage"},
    {{kMarc, u"electronic"},                   u"webpage"},
    {{kMarc, u"web page"},                     u"webpage"},
    {{kUnknown, u"electronic"},                u"webpage"},
    // The type field of BibTeX and BibLaTeX, as such works are written there.
    {{kUnknown, u"interview"},                 u"interview"},
    {{kUnknown, u"personal communication"},    u"personal_communication"},
    {{kIssuance, u"monographic"},              u"book"},
};
// clang-format on

constexpr bool everyRowHasAHint()
{
    for (const TypeRow& row : kTypes) {
        if (row.hints[0].tag.isEmpty() || row.hints[0].value.isEmpty())
            return false;
    }
    return true;
}
static_assert(everyRowHasAHint(), "a type must be recognisable by its first hint");
constexpr bool same(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}
static_assert(same(kTypes[std::size(kTypes) - 1].cslType, u"document"),
              "the generic type comes last: it is what an unknown type is written as");

const TypeRow* rowOf(const QString& cslType)
{
    for (const TypeRow& row : kTypes) {
        if (row.cslType == cslType)
            return &row;
    }
    return nullptr;
}

bool hasHint(const TaggedRecord& record, const TypeHint& hint)
{
    return record.has(hint.tag, hint.value, hint.level);
}

}  // namespace

QString cslTypeOf(const TaggedRecord& record)
{
    for (const TypeRow& row : kTypes) {
        if (hasHint(record, row.hints[0]))
            return row.cslType.toString();
    }
    for (const TypeAlias& alias : kAliases) {
        if (hasHint(record, alias.hint))
            return alias.cslType.toString();
    }
    return QStringLiteral("document");
}

void addTypeHints(const QString& cslType, const QString& genre, TaggedRecord& record)
{
    const TypeRow* row = rowOf(cslType);
    if (!row)
        row = &kTypes[std::size(kTypes) - 1];
    for (const TypeHint& hint : row->hints) {
        if (!hint.tag.isEmpty())
            record.add(hint.tag, hint.value.toString(), hint.level);
    }
    if (row->cslType == u"thesis") {
        const bool masters = genre.contains(u"master", Qt::CaseInsensitive);
        record.add(kGenre,
                   masters ? QStringLiteral("Masters thesis") : QStringLiteral("Ph.D. thesis"));
    }
    record.add(u"RESOURCE", QStringLiteral("text"));
}

bool editedHost(const QString& cslType)
{
    const TypeRow* row = rowOf(cslType);
    return row && row->editedHost;
}

bool serialHost(const QString& cslType)
{
    const TypeRow* row = rowOf(cslType);
    return row && row->serialHost;
}

bool isPart(const QString& cslType) { return editedHost(cslType) || serialHost(cslType); }

}  // namespace quillmere::interchange
