/*
 * Holds one constexpr table of formats and answers lookups by scanning its rows in order, so the
 * first matching row wins. A name must match exactly, a path goes by its extension, and where that
 * extension leads to an XML format the root element may pick another row. The lookups return
 * pointers into the table, which lives as long as the program, so callers never free them; null
 * means that no row matched. The table's rules are checked at compile time, so a row that breaks
 * one stops the build.
 */
#include "interchange_format.h"

#include <bibutils/bibutils.h>

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace quillmere::interchange {
namespace {

using enum Engine;

// Where two formats share an extension (.bib, .xml) the first row takes it; the other is
// chosen by name. EndNote XML and MEDLINE XML can only be read: libbibutils writes neither.
// clang-format off
constexpr InterchangeFormat kFormats[] = {
    {.name = u"csl-json", .extensions = {u".json", u".csljson"}, .engine = CslJson},
    {.name = u"bibtex", .extensions = {u".bib", u".bibtex"},
     .bibutilsIn = BIBL_BIBTEXIN, .bibutilsOut = BIBL_BIBTEXOUT, .latex = true,
     .entries = EntryStart::AtSign},
    {.name = u"biblatex", .extensions = {u".biblatex", {}},
     .bibutilsIn = BIBL_BIBLATEXIN, .bibutilsOut = BIBL_BIBLATEXOUT, .latex = true,
     .entries = EntryStart::AtSign},
    {.name = u"ris", .extensions = {u".ris", {}},
     .bibutilsIn = BIBL_RISIN, .bibutilsOut = BIBL_RISOUT, .entries = EntryStart::TypeTag},
    {.name = u"endnote", .extensions = {u".enw", u".end"},
     .bibutilsIn = BIBL_ENDNOTEIN, .bibutilsOut = BIBL_ENDNOTEOUT,
     .entries = EntryStart::BlankLine},
    {.name = u"endnote-xml", .extensions = {},
     .bibutilsIn = BIBL_ENDNOTEXMLIN, .xml = true, .roots = {u"xml", {}},
     .entries = EntryStart::XmlRecord, .collections = {u"xml", {}}, .recordDepth = 2},
    {.name = u"nbib", .extensions = {u".nbib", u".medline"},
     .bibutilsIn = BIBL_NBIBIN, .bibutilsOut = BIBL_NBIBOUT, .entries = EntryStart::PubMedId},
    {.name = u"medline", .extensions = {},
     .bibutilsIn = BIBL_MEDLINEIN, .xml = true,
     .roots = {u"PubmedArticleSet", u"MedlineCitationSet"}, .entries = EntryStart::XmlRecord,
     .collections = {u"PubmedArticleSet", u"MedlineCitationSet"}, .recordDepth = 1},
    {.name = u"mods", .extensions = {u".mods", u".xml"},
     .bibutilsIn = BIBL_MODSIN, .bibutilsOut = BIBL_MODSOUT, .xml = true,
     .roots = {u"modsCollection", u"mods"}, .entries = EntryStart::XmlRecord,
     .collections = {u"modsCollection", {}}, .recordDepth = 1},
    {.name = u"word2007", .extensions = {},
     .bibutilsIn = BIBL_WORDIN, .bibutilsOut = BIBL_WORD2007OUT, .xml = true,
     .roots = {u"b:Sources", u"Sources"}, .entries = EntryStart::XmlRecord,
     .collections = {u"b:Sources", u"Sources"}, .recordDepth = 1},
};
// clang-format on

constexpr bool rowsAreConsistent()
{
    for (const InterchangeFormat& format : kFormats) {
        if (format.engine == CslJson && (format.bibutilsIn != 0 || format.bibutilsOut != 0))
            return false;
        // A library format must have a reader, while a writer may be missing, as in the
        // endnote-xml and medline rows.
        if (format.engine == Bibutils && !format.readable())
            return false;
        // Whole goes with CSL-JSON and with nothing else. As it is also the member's default, a
        // library row that forgets to set `entries` is caught here.
        if ((format.engine == Bibutils) == (format.entries == EntryStart::Whole))
            return false;
        if (format.xml != (format.entries == EntryStart::XmlRecord))
            return false;
        // Finding XML records takes a collection root and a depth of at least 1; the second
        // collection slot may stay empty.
        if (format.xml && (format.collections[0].isEmpty() || format.recordDepth < 1))
            return false;
        // 0 stands for "no code" and is exempt, so only codes that are set must lie in the
        // library's range.
        if (format.bibutilsIn != 0
            && (format.bibutilsIn < BIBL_FIRSTIN || format.bibutilsIn > BIBL_LASTIN))
            return false;
        if (format.bibutilsOut != 0
            && (format.bibutilsOut < BIBL_FIRSTOUT || format.bibutilsOut > BIBL_LASTOUT))
            return false;
    }
    return true;
}
static_assert(rowsAreConsistent(),
              "every format is read, by codes libbibutils knows, an entry at a time");
static_assert(kFormats[0].engine == CslJson, "CSL-JSON comes first: it is the default");

// The name of the first element, past the declaration, comments and a doctype.
QString rootElement(QByteArrayView bytes)
{
    // Each '<' that opens a declaration, comment, doctype or closing tag is stepped over: in
    // `<?xml version="1.0"?><mods>` the first is followed by '?', the second by 'm', and the
    // result is "mods". A '<' as the very last byte ends the loop too and gives an empty name.
    qsizetype at = 0;
    while ((at = bytes.indexOf('<', at)) >= 0 && at + 1 < bytes.size()) {
        const char next = bytes[at + 1];
        if (next != '?' && next != '!' && next != '/')
            break;
        ++at;
    }
    if (at < 0)
        return {};
    // The name runs to a blank, '>' or '/', and keeps its namespace prefix: `<b:Sources
    // xmlns:b=...>` gives "b:Sources". That is why the word2007 row lists the root with and
    // without the prefix.
    qsizetype end = at + 1;
    while (end < bytes.size() && !QByteArrayView(" \t\r\n>/").contains(bytes[end]))
        ++end;
    return QString::fromLatin1(bytes.sliced(at + 1, end - at - 1));
}

}  // namespace

std::span<const InterchangeFormat> interchangeFormats() { return kFormats; }

const InterchangeFormat* formatNamed(QStringView name)
{
    // The comparison is case-sensitive, so "BibTeX" finds nothing where "bibtex" does.
    const auto found = std::find_if(std::begin(kFormats), std::end(kFormats),
                                    [name](const InterchangeFormat& f) { return f.name == name; });
    return found == std::end(kFormats) ? nullptr : &*found;
}

const InterchangeFormat* formatForPath(const QString& path)
{
    // Only what follows the last dot counts, in lower case like the table: "refs.old.BIB" gives
    // "bib".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty())
        return nullptr;
    const QString extension = u'.' + suffix;
    for (const InterchangeFormat& format : kFormats) {
        // `extension` starts with a dot, so it can never equal the empty string in an unused slot.
        if (std::find(format.extensions.begin(), format.extensions.end(), extension)
            != format.extensions.end())
            return &format;
    }
    return nullptr;
}

const InterchangeFormat* formatForFile(const QString& path, QByteArrayView bytes)
{
    // The content is looked at only when the extension already names an XML format; a ".bib" file
    // stays BibTeX whatever it holds.
    const InterchangeFormat* byExtension = formatForPath(path);
    if (!byExtension || !byExtension->xml)
        return byExtension;
    // A root element is found within the first few kilobytes, past any comment.
    const QString root = rootElement(bytes.first(std::min<qsizetype>(bytes.size(), 4096)));
    for (const InterchangeFormat& format : kFormats) {
        // Without the test for an empty root, input with no element would match the empty root
        // slots of the first row and pass for CSL-JSON.
        if (!root.isEmpty()
            && std::find(format.roots.begin(), format.roots.end(), root) != format.roots.end())
            return &format;
    }
    // An XML file with an unlisted root keeps the format of its extension, so an ".xml" file falls
    // back to MODS.
    return byExtension;
}

QString formatNames(bool writable)
{
    QStringList names;
    for (const InterchangeFormat& format : kFormats) {
        if (writable ? format.writable() : format.readable())
            names << format.name.toString();
    }
    return names.join(u'|');
}

}  // namespace quillmere::interchange
