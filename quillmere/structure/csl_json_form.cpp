#include "csl_json_form.h"

#include "quillmere/document/csl_items.h"
#include "quillmere/document/frame_view.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quillmere {
namespace {

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";

QByteArrayView withoutByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith(kByteOrderMark) ? bytes.sliced(kByteOrderMark.size()) : bytes;
}

}  // namespace

bool looksLikeCslJson(QByteArrayView bytes)
{
    for (const char c : withoutByteOrderMark(bytes)) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return c == '[';
    }
    return false;
}

CslJsonRead readCslJsonDocument(QByteArrayView bytes)
{
    QJsonParseError parse;
    const QJsonDocument json =
        QJsonDocument::fromJson(withoutByteOrderMark(bytes).toByteArray(), &parse);
    if (parse.error != QJsonParseError::NoError) {
        return {std::nullopt, QStringLiteral("it is not valid JSON (%1 at byte %2)")
                                  .arg(parse.errorString())
                                  .arg(parse.offset)};
    }
    if (!json.isArray())
        return {std::nullopt, QStringLiteral("it is not a list of CSL-JSON items")};
    return cslJsonDocument(json.array());
}

CslJsonRead cslJsonDocument(const QJsonArray& items)
{
    BibliographyDocument document;
    document.setForm(DocumentForm::CslJson);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (!items.at(i).isObject()) {
            return {std::nullopt,
                    QStringLiteral("its item %1 is not a CSL-JSON item but a %2")
                        .arg(i + 1)
                        .arg(items.at(i).isArray()    ? QStringLiteral("list")
                             : items.at(i).isString() ? QStringLiteral("text")
                                                      : QStringLiteral("plain value"))};
        }
        const QJsonObject item = items.at(i).toObject();
        document.addSource(nearestKindForItem(item), item);
    }
    document.goTo(0);
    document.settle();
    return {std::move(document), {}};
}

QByteArray writeCslJsonDocument(const BibliographyDocument& document)
{
    return QJsonDocument(cslItems(document)).toJson(QJsonDocument::Indented);
}

}  // namespace quillmere
