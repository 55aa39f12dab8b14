#include "element_conversion.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace quillmere {
namespace {

IntegerConversion fromNumberText(const QString& text)
{
    static const QRegularExpression decimal(
        QStringLiteral(R"(^\s*[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?\s*$)"));
    if (!decimal.match(text).hasMatch())
        return {0, StructureFault::NotANumber};
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return {0, StructureFault::NumberOutOfRange};
    // nearbyint rounds in the current mode, which is to nearest, a half to even.
    const double rounded = std::nearbyint(number);
    using Limits = std::numeric_limits<qint16>;
    if (rounded < Limits::min() || rounded > Limits::max())
        return {0, StructureFault::NumberOutOfRange};
    return {qint16(rounded), std::nullopt};
}

}  // namespace

IntegerConversion toStructureInteger(const StructureValue& value)
{
    switch (value.type()) {
    case StructureValue::Type::Empty:
        return {};
    case StructureValue::Type::Integer:
        return {value.integerValue(), std::nullopt};
    case StructureValue::Type::Text:
        return fromNumberText(value.textValue());
    }
    return {};
}

QString toStructureText(const StructureValue& value)
{
    switch (value.type()) {
    case StructureValue::Type::Empty:
        return {};
    case StructureValue::Type::Integer:
        return QString::number(value.integerValue());
    case StructureValue::Type::Text:
        return value.textValue();
    }
    return {};
}

}  // namespace quillmere
