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
    {.name = u"csl-json", .description = u"CSL-JSON, as Zotero and pandoc exchange it",
     .extensions = {u".json", u".csljson"}, .engine = CslJson, .bibutilsIn = 0,
     .bibutilsOut = 0, .latex = false, .readable = true, .writable = true},
    {.name = u"bibtex", .description = u"BibTeX",
     .extensions = {u".bib", u".bibtex"}, .engine = Bibutils, .bibutilsIn = BIBL_BIBTEXIN,
     .bibutilsOut = BIBL_BIBTEXOUT, .latex = true, .readable = true, .writable = true},
    {.name = u"biblatex", .description = u"BibLaTeX",
     .extensions = {u".biblatex", {}}, .engine = Bibutils, .bibutilsIn = BIBL_BIBLATEXIN,
     .bibutilsOut = BIBL_BIBLATEXOUT, .latex = true, .readable = true, .writable = true},
    {.name = u"ris", .description = u"RIS, the export of library catalogues and databases",
     .extensions = {u".ris", {}}, .engine = Bibutils, .bibutilsIn = BIBL_RISIN,
     .bibutilsOut = BIBL_RISOUT, .latex = false, .readable = true, .writable = true},
    {.name = u"endnote", .description = u"EndNote tagged (refer) format",
     .extensions = {u".enw", u".end"}, .engine = Bibutils, .bibutilsIn = BIBL_ENDNOTEIN,
     .bibutilsOut = BIBL_ENDNOTEOUT, .latex = false, .readable = true, .writable = true},
    {.name = u"endnote-xml", .description = u"EndNote XML (read only)",
     .extensions = {}, .engine = Bibutils, .bibutilsIn = BIBL_ENDNOTEXMLIN,
     .bibutilsOut = 0, .latex = false, .readable = true, .writable = false},
    {.name = u"nbib", .description = u"MEDLINE/PubMed tagged format (NBIB)",
     .extensions = {u".nbib", u".medline"}, .engine = Bibutils, .bibutilsIn = BIBL_NBIBIN,
     .bibutilsOut = BIBL_NBIBOUT, .latex = false, .readable = true, .writable = true},
    {.name = u"medline", .description = u"MEDLINE/PubMed XML (read only)",
     .extensions = {}, .engine = Bibutils, .bibutilsIn = BIBL_MEDLINEIN,
     .bibutilsOut = 0, .latex = false, .readable = true, .writable = false},
    {.name = u"mods", .description = u"MODS XML, the Library of Congress schema",
     .extensions = {u".mods", u".xml"}, .engine = Bibutils, .bibutilsIn = BIBL_MODSIN,
     .bibutilsOut = BIBL_MODSOUT, .latex = false, .readable = true, .writable = true},
    {.name = u"word2007", .description = u"Word 2007 bibliography XML (Sources.xml)",
     .extensions = {}, .engine = Bibutils, .bibutilsIn = BIBL_WORDIN,
     .bibutilsOut = BIBL_WORD2007OUT, .latex = false, .readable = true, .writable = true},
};
// clang-format on

constexpr bool rowsAreConsistent()
{
    for (const InterchangeFormat& format : kFormats) {
        const bool viaBibutils = format.engine == Bibutils;
        if (viaBibutils && format.readable != (format.bibutilsIn != 0))
            return false;
        if (viaBibutils && format.writable != (format.bibutilsOut != 0))
            return false;
        if (!viaBibutils && (format.bibutilsIn != 0 || format.bibutilsOut != 0))
            return false;
        if (format.bibutilsIn != 0
            && (format.bibutilsIn < BIBL_FIRSTIN || format.bibutilsIn > BIBL_LASTIN))
            return false;
        if (format.bibutilsOut != 0
            && (format.bibutilsOut < BIBL_FIRSTOUT || format.bibutilsOut > BIBL_LASTOUT))
            return false;
    }
    return true;
}
static_assert(rowsAreConsistent(), "a format's codes must match what it can read and write");
static_assert(kFormats[0].engine == CslJson, "CSL-JSON comes first: it is the default");

}  // namespace

std::span<const InterchangeFormat> interchangeFormats() { return kFormats; }

const InterchangeFormat* formatNamed(QStringView name)
{
    const auto found = std::find_if(std::begin(kFormats), std::end(kFormats),
                                    [name](const InterchangeFormat& f) { return f.name == name; });
    return found == std::end(kFormats) ? nullptr : &*found;
}

const InterchangeFormat* formatForPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty())
        return nullptr;
    const QString extension = u'.' + suffix;
    for (const InterchangeFormat& format : kFormats) {
        if (std::find(format.extensions.begin(), format.extensions.end(), extension)
            != format.extensions.end())
            return &format;
    }
    return nullptr;
}

QString formatNames(bool writable)
{
    QStringList names;
    for (const InterchangeFormat& format : kFormats) {
        if (writable ? format.writable : format.readable)
            names << format.name.toString();
    }
    return names.join(u'|');
}

}  // namespace quillmere::interchange
