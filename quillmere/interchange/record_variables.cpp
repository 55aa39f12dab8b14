/*
 * Pairs CSL variables with record tags and decides at which level of a record a row's value
 * belongs. levelOf gives the one level a row has for a CSL type, and levelsToRead builds on it to
 * list the levels to search. The order of the rows carries meaning, since for a repeated CSL
 * variable the earlier row takes precedence. The table is constant and checked while compiling, so
 * nothing here is built or changed at run time.
 */
#include "record_variables.h"

#include "record_types.h"

namespace quillmere::interchange {
namespace {

using enum Level;

// clang-format off
constexpr VariableRow kVariables[] = {
    {u"id",                    Shape::Text,    u"REFNUM",        Main,   false},
    {u"title",                 Shape::Title,   u"TITLE",         Main,   false},
    {u"title-short",           Shape::Text,    u"SHORTTITLE",    Main,   false},
    {u"container-title",       Shape::Title,   u"TITLE",         Host,   false},
    {u"container-title-short", Shape::Text,    u"SHORTTITLE",    Host,   false},
    {u"collection-title",      Shape::Title,   u"TITLE",         Series, false},
    {u"author",                Shape::Names,   u"AUTHOR",        Main,   true},
    // EndNote's reader gives a newspaper article's writers as its reporters.
    {u"author",                Shape::Names,   u"REPORTER",      Main,   true},
    {u"editor",                Shape::Names,   u"EDITOR",        Main,   true},
    {u"translator",            Shape::Names,   u"TRANSLATOR",    Main,   true},
    {u"recipient",             Shape::Names,   u"ADDRESSEE",     Main,   true},
    {u"issued",                Shape::Date,    u"DATE",          Main,   true},
    {u"issued",                Shape::Date,    u"PARTDATE",      Main,   true},
    {u"accessed",              Shape::IsoDate, u"URLDATE",       Main,   true},
    {u"volume",                Shape::Text,    u"VOLUME",        Main,   true},
    {u"issue",                 Shape::Text,    u"ISSUE",         Main,   true},
    {u"number",                Shape::Text,    u"NUMBER",        Main,   true},
    {u"page",                  Shape::Pages,   u"PAGES",         Main,   true},
    {u"number-of-pages",       Shape::Text,    u"PAGES:TOTAL",   Main,   true},
    {u"edition",               Shape::Text,    u"EDITION",       Main,   true},
    {u"publisher",             Shape::Text,    u"PUBLISHER",     Main,   true},
    {u"publisher",             Shape::Names,   u"DEGREEGRANTOR", Main,   true},
    {u"publisher-place",       Shape::Text,    u"ADDRESS",       Main,   true},
    {u"DOI",                   Shape::Text,    u"DOI",           Main,   true},
    {u"ISBN",                  Shape::Text,    u"ISBN",          Main,   true},
    {u"ISSN",                  Shape::Text,    u"ISSN",          Main,   true},
    {u"PMID",                  Shape::Text,    u"PMID",          Main,   true},
    {u"PMCID",                 Shape::Text,    u"PMC",           Main,   true},
    {u"URL",                   Shape::Text,    u"URL",           Main,   true},
    {u"abstract",              Shape::Text,    u"ABSTRACT",      Main,   true},
    {u"note",                  Shape::Text,    u"NOTES",         Main,   true},
    {u"language",              Shape::Text,    u"LANGUAGE",      Main,   true},
    {u"keyword",               Shape::List,    u"KEYWORD",       Main,   true},
};
// clang-format on

constexpr bool everyRowNamesBoth()
{
    for (const VariableRow& row : kVariables) {
        if (row.tag.isEmpty() || row.csl.isEmpty())
            return false;
    }
    return true;
}
// An empty name in a new row stops the build here, so code that walks the rows need not test for
// one.
static_assert(everyRowNamesBoth(), "a row joins a CSL variable to a tag");

}  // namespace

// The span views the constant table itself, so the address of a row is stable and can identify it;
// writtenBefore relies on that.
std::span<const VariableRow> variableRows() { return kVariables; }

QString suffixed(QStringView tag, QStringView suffix) { return tag.toString().append(suffix); }

std::optional<Level> levelOf(const VariableRow& row, const QString& type)
{
    // This has to come before the test on the row's level: the editor row says Main, so a
    // chapter's editors would otherwise be returned as Main.
    if (row.csl == u"editor" && editedHost(type))
        return Host;
    // Main rows stay at Main for the remaining cases, and a part keeps the level its row names.
    if (row.level == Main || isPart(type))
        return row.level;
    // Without a host the series moves up one level, so a book's collection-title becomes TITLE at
    // Host.
    if (row.level == Series)
        return Host;
    // What remains is a Host row for a work that has no host, such as container-title on a book,
    // and it has no place in the record.
    return std::nullopt;
}

QList<Level> levelsToRead(const VariableRow& row, const QString& type)
{
    // The type plays no part for these rows. Main leads the list so that the work's own value is
    // met before one of its host or series.
    if (row.anyLevel)
        return {Main, Host, Series};
    if (const auto level = levelOf(row, type))
        return {*level};
    return {};
}

}  // namespace quillmere::interchange
