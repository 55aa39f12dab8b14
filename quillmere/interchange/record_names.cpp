#include "record_names.h"

#include <QStringList>

namespace quillmere::interchange {
namespace {

QString text(const QJsonObject& object, QLatin1StringView key)
{
    return object.value(key).toVariant().toString().simplified();
}

void insertIfAny(QJsonObject& object, QLatin1StringView key, const QString& value)
{
    if (!value.isEmpty())
        object.insert(key, value);
}

// Lower-case words in front of the last name ("van der", "de la") are its particle, as long
// as a capitalised word is left for the name itself.
std::pair<QString, QString> particleAndFamily(const QString& family)
{
    const QStringList words = family.split(u' ', Qt::SkipEmptyParts);
    qsizetype first = 0;
    while (first < words.size() - 1 && words[first].front().isLower())
        ++first;
    if (first == 0 || !words[first].front().isUpper())
        return {{}, family};
    return {words.first(first).join(u' '), words.sliced(first).join(u' ')};
}

}  // namespace

QJsonObject cslNameOf(const TaggedName& name)
{
    QJsonObject csl;
    if (name.literal) {
        csl.insert(QLatin1StringView("literal"), name.value.simplified());
        return csl;
    }
    const QStringList parts = name.value.split(u'|');
    const auto [particle, family] = particleAndFamily(parts.value(0).simplified());
    QStringList given;
    QString suffix;
    // Given names follow the family name until an empty part; the suffix comes after it.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].isEmpty()) {
            suffix = parts.sliced(i + 1).join(u' ').simplified();
            break;
        }
        given << parts[i].simplified();
    }
    insertIfAny(csl, QLatin1StringView("family"), family);
    insertIfAny(csl, QLatin1StringView("given"), given.join(u' '));
    insertIfAny(csl, QLatin1StringView("non-dropping-particle"), particle);
    insertIfAny(csl, QLatin1StringView("suffix"), suffix);
    return csl;
}

std::optional<TaggedName> taggedNameOf(const QJsonObject& cslName)
{
    const QString literal = text(cslName, QLatin1StringView("literal"));
    QStringList family;
    for (const char* key : {"dropping-particle", "non-dropping-particle", "family"})
        family << text(cslName, QLatin1StringView(key));
    family.removeAll(QString());
    const QString given = text(cslName, QLatin1StringView("given"));
    if (family.isEmpty()) {
        // A name with only a given part, or only a literal, is kept as it stands.
        const QString whole = literal.isEmpty() ? given : literal;
        if (whole.isEmpty())
            return std::nullopt;
        return TaggedName{whole, true};
    }
    QStringList parts{family.join(u' ')};
    parts += given.split(u' ', Qt::SkipEmptyParts);
    const QString suffix = text(cslName, QLatin1StringView("suffix"));
    if (!suffix.isEmpty())
        parts << QString() << suffix;
    return TaggedName{parts.join(u'|'), false};
}

}  // namespace quillmere::interchange
