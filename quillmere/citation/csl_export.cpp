/*
 * Builds CSL-JSON items from the document's sources. The slot's kind picks a list of variables,
 * and each is turned into a JSON value according to its shape. A null value means there is nothing
 * to say, and the variable is left out of the item.
 */
#include "csl_export.h"

#include "csl_date.h"
#include "csl_mapping.h"
#include "csl_name.h"

#include "quillmere/document/bibliography_document.h"

#include <QJsonArray>
#include <QStringList>

namespace quillmere {
namespace {

QString fieldText(const SourceSlot& slot, std::optional<FieldRef> field)
{
    return field ? slot.text(*field) : QString();
}

// A field's text when it says something: not empty and not the text a new slot starts with.
QString filledText(const SourceSlot& slot, std::optional<FieldRef> field)
{
    const QString text = fieldText(slot, field);
    // The test of `field` comes first because a variable without this field has no definition to
    // compare with.
    return field && text == fieldDef(*field).initial ? QString() : text;
}

QJsonValue variableValue(const CslVariable& variable, const SourceSlot& slot)
{
    switch (variable.shape) {
    case CslShape::Text:
    case CslShape::Pages: {
        const QString text = filledText(slot, variable.first);
        return text.isEmpty() ? QJsonValue() : QJsonValue(text);
    }
    case CslShape::Name: {
        // Names and dates go in as raw text; an empty result from the conversion drops the
        // variable.
        const auto name =
            cslName({fieldText(slot, variable.first), fieldText(slot, variable.second)});
        return name ? QJsonValue(QJsonArray{*name}) : QJsonValue();
    }
    case CslShape::Date: {
        const auto date =
            cslDate({fieldText(slot, variable.first), fieldText(slot, variable.second),
                     fieldText(slot, variable.third)});
        return date ? QJsonValue(*date) : QJsonValue();
    }
    case CslShape::Place: {
        QStringList parts{filledText(slot, variable.first), filledText(slot, variable.second)};
        // Drops blank parts before joining: "Chicago" and "IL" give "Chicago, IL", while a city
        // alone gets no stray comma.
        parts.removeAll(QString());
        return parts.isEmpty() ? QJsonValue() : QJsonValue(parts.join(QStringLiteral(", ")));
    }
    // Written whatever the slot holds, so that import can tell this kind from others of its type.
    case CslShape::Fixed:
        return variable.constant.toString();
    }
    return {};
}

}  // namespace

QJsonObject cslItem(const SourceSlot& slot, const QString& id)
{
    const CslKind& kind = cslKind(slot.kind());
    QJsonObject item{{QStringLiteral("id"), id}, {QStringLiteral("type"), kind.type.toString()}};
    for (const CslVariable& variable : kind.variables) {
        const QJsonValue value = variableValue(variable, slot);
        if (!value.isNull())
            item.insert(variable.variable, value);
    }
    return item;
}

std::optional<QJsonObject> cslItemAt(const BibliographyDocument& document, int position)
{
    const std::optional<SlotRef> source = document.sourceAt(position);
    if (!source)
        return std::nullopt;
    // Position 0 becomes "source1".
    return cslItem(document.slot(*source), QStringLiteral("source%1").arg(position + 1));
}

QJsonArray cslItems(const BibliographyDocument& document)
{
    QJsonArray items;
    for (int position = 0; position < document.count(); ++position) {
        // Empty positions are skipped without renumbering: sources at 0 and 2 become "source1" and
        // "source3".
        if (const std::optional<QJsonObject> item = cslItemAt(document, position))
            items.append(*item);
    }
    return items;
}

}  // namespace quillmere
