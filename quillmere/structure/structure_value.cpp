#include "structure_value.h"

namespace quillmere {
namespace {

const QString kNoText;

}  // namespace

qint16 StructureValue::integerValue() const
{
    const qint16* value = std::get_if<qint16>(&m_value);
    return value ? *value : qint16(0);
}

const QString& StructureValue::textValue() const
{
    const QString* value = std::get_if<QString>(&m_value);
    return value ? *value : kNoText;
}

QStringView StructureValue::textView() const
{
    const QString* value = std::get_if<QString>(&m_value);
    return value ? QStringView(*value) : QStringView();
}

}  // namespace quillmere
