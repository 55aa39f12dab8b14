#include "locator_reading.h"

#include "quillmere/styles/locale.h"

#include <array>

namespace quillmere {
namespace {

// The locator types of CSL, by the names of their terms.
constexpr std::array<QStringView, 29> kLocatorTerms{
    u"act",       u"appendix",      u"article-locator",
    u"book",      u"canon",         u"chapter",
    u"column",    u"elocation",     u"equation",
    u"figure",    u"folio",         u"issue",
    u"line",      u"note",          u"opus",
    u"page",      u"paragraph",     u"part",
    u"rule",      u"scene",         u"section",
    u"sub-verbo", u"supplement",    u"table",
    u"timestamp", u"title-locator", u"verse",
    u"version",   u"volume",
};

// Whether `text` begins with the term `written` and goes on after it. A term that ends in a
// letter must end a word there, so that "part" is not read out of "particle 3".
bool startsWithTerm(QStringView text, QStringView written)
{
    if (written.isEmpty() || text.size() <= written.size()
        || !text.startsWith(written, Qt::CaseInsensitive))
        return false;
    return !written.back().isLetter() || !text.at(written.size()).isLetter();
}

}  // namespace

Locator readLocator(QStringView typed, std::initializer_list<const styles::Locale*> locales)
{
    const QStringView text = typed.trimmed();
    if (text.isEmpty())
        return {};
    // The longest term that fits wins: "pp." over "p.", "vol." over "v.".
    QStringView label;
    qsizetype length = 0;
    for (const styles::Locale* locale : locales) {
        for (const QStringView name : kLocatorTerms) {
            const auto forms = locale->terms.constFind(name.toString());
            if (forms == locale->terms.constEnd())
                continue;
            for (const styles::TermForm& form : *forms) {
                for (const QString& written : {form.term.single, form.term.multiple}) {
                    if (written.size() > length && startsWithTerm(text, written)) {
                        label = name;
                        length = written.size();
                    }
                }
            }
        }
    }
    const QStringView rest = text.sliced(length).trimmed();
    if (length == 0 || rest.isEmpty())
        return {QStringLiteral("page"), text.toString()};
    return {label.toString(), rest.toString()};
}

}  // namespace quillmere
