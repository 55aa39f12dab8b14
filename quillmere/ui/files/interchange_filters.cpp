#include "interchange_filters.h"

#include "quillmere/interchange/interchange_format.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace quillmere {
namespace {

namespace interchange = quillmere::interchange;

struct FormatCaption {
    QStringView name;
    QStringView reading;
    QStringView writing;
};

// How the dialogs name the formats that have extensions of their own. On reading, the XML
// formats share ".xml" and are told apart by their root element.
constexpr FormatCaption kCaptions[] = {
    {u"csl-json", u"CSL-JSON", u"CSL-JSON"},
    {u"bibtex", u"BibTeX", u"BibTeX"},
    {u"biblatex", u"BibLaTeX", u"BibLaTeX"},
    {u"ris", u"RIS", u"RIS"},
    {u"endnote", u"EndNote", u"EndNote"},
    {u"nbib", u"MEDLINE", u"MEDLINE"},
    {u"mods", u"XML: MODS, EndNote, PubMed or Word 2007", u"MODS XML"},
};

QStringView captionOf(QStringView name, bool writable)
{
    const auto* found = std::find_if(std::begin(kCaptions), std::end(kCaptions),
                                     [name](const FormatCaption& c) { return c.name == name; });
    if (found == std::end(kCaptions))
        return name;
    return writable ? found->writing : found->reading;
}

QString patternsOf(const interchange::InterchangeFormat& format)
{
    QStringList patterns;
    for (const QStringView extension : format.extensions) {
        if (!extension.isEmpty())
            patterns << u'*' + extension.toString();
    }
    return patterns.join(u' ');
}

}  // namespace

QString interchangeFilters(bool writable)
{
    QStringList filters;
    for (const interchange::InterchangeFormat& format : interchange::interchangeFormats()) {
        const QString patterns = patternsOf(format);
        if ((writable ? format.writable() : format.readable()) && !patterns.isEmpty())
            filters << captionOf(format.name, writable).toString() << patterns;
    }
    return filters.join(u'|');
}

QString sourceImportFilter()
{
    QStringList all;
    for (const interchange::InterchangeFormat& format : interchange::interchangeFormats()) {
        const QString patterns = patternsOf(format);
        if (format.readable() && !patterns.isEmpty())
            all << patterns;
    }
    return QStringLiteral("Sources|") + all.join(u' ') + u'|' + interchangeFilters(false);
}

}  // namespace quillmere
