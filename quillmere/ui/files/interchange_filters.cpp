#include "interchange_filters.h"

#include <algorithm>
#include <iterator>

namespace quillmere {
namespace {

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

QStringList extensionsOf(const interchange::InterchangeFormat& format)
{
    QStringList extensions;
    for (const QStringView extension : format.extensions) {
        if (!extension.isEmpty())
            extensions << extension.toString();
    }
    return extensions;
}

}  // namespace

std::vector<InterchangeFilter> interchangeFilterList(bool writable)
{
    std::vector<InterchangeFilter> filters;
    for (const interchange::InterchangeFormat& format : interchange::interchangeFormats()) {
        const QStringList extensions = extensionsOf(format);
        if ((writable ? format.writable() : format.readable()) && !extensions.isEmpty())
            filters.push_back({captionOf(format.name, writable).toString(), extensions, &format});
    }
    return filters;
}

QString filterPatterns(const QStringList& extensions)
{
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns << u'*' + extension;
    return patterns.join(u' ');
}

QString sourceImportFilter()
{
    QStringList all;
    QStringList each;
    for (const InterchangeFilter& filter : interchangeFilterList(false)) {
        const QString patterns = filterPatterns(filter.extensions);
        all << patterns;
        each << filter.caption << patterns;
    }
    return QStringLiteral("Sources|") + all.join(u' ') + u'|' + each.join(u'|');
}

}  // namespace quillmere
