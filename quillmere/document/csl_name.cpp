#include "csl_name.h"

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

}  // namespace quillmere
