#include "csl_name.h"

#include "source_slot.h"

#include <QStringList>

namespace quillmere {
namespace {

QString joined(const QJsonObject& name, std::initializer_list<QStringView> parts)
{
    QStringList present;
    for (QStringView part : parts) {
        const QString text = name.value(part).toString();
        if (!text.isEmpty())
            present.append(text);
    }
    return present.join(u' ');
}

// The family part of `name` after the user typed `family` over what was shown. The
// particle shows in front of the family name, so it stays only while it still stands there.
void editFamily(QJsonObject& name, const QString& family)
{
    const QString particle = name.value(u"non-dropping-particle").toString();
    const QString lead = particle + u' ';
    if (!particle.isEmpty() && family.startsWith(lead)) {
        name.insert(QStringLiteral("family"), family.mid(lead.size()));
        return;
    }
    name.remove(QStringLiteral("non-dropping-particle"));
    if (family.isEmpty())
        name.remove(QStringLiteral("family"));
    else
        name.insert(QStringLiteral("family"), family);
}

// The given part of `name` after the user typed `given` into a field of at most `limit`
// characters: an initial that is still the full name's first letter keeps the full name.
void editGiven(QJsonObject& name, const QString& given, int limit)
{
    const QString full = name.value(u"given").toString();
    if (limit > 0 && !full.isEmpty() && given == cutToLimit(full, limit))
        return;
    for (const char* part : {"given", "dropping-particle", "suffix"})
        name.remove(QLatin1String(part));
    if (!given.isEmpty())
        name.insert(QStringLiteral("given"), given);
}

}  // namespace

std::optional<QJsonObject> cslName(const NameFields& fields)
{
    if (fields.family.isEmpty() && fields.given.isEmpty())
        return std::nullopt;
    QJsonObject name;
    if (!fields.family.isEmpty())
        name.insert(QStringLiteral("family"), fields.family);
    if (!fields.given.isEmpty())
        name.insert(QStringLiteral("given"), fields.given);
    return name;
}

NameFields nameFields(const QJsonObject& cslName)
{
    const QString literal = cslName.value(QStringLiteral("literal")).toString();
    if (!literal.isEmpty())
        return {literal, {}};
    return {joined(cslName, {u"non-dropping-particle", u"family"}),
            joined(cslName, {u"given", u"dropping-particle", u"suffix"})};
}

QJsonObject editedName(QJsonObject name, const NameFields& typed, int givenLimit)
{
    const QString literal = name.value(u"literal").toString();
    if (name.contains(QStringLiteral("literal"))) {
        // An institution stays one until a given name is typed beside it.
        if (!typed.given.isEmpty())
            return *cslName(typed);
        if (typed.family != literal)
            name = QJsonObject{{QStringLiteral("literal"), typed.family}};
        return name;
    }
    const NameFields shown = nameFields(name);
    if (typed.family != shown.family)
        editFamily(name, typed.family);
    if (typed.given != cutToLimit(shown.given, givenLimit))
        editGiven(name, typed.given, givenLimit);
    return name;
}

}  // namespace quillmere
