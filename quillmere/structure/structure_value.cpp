#include "structure_value.h"

namespace quillmere {
namespace {

const QString kNoText;

}  // namespace

void StructureValue::shareText(const QString& value)
{
    QString* stored = std::get_if<QString>(&m_value);
    if (!stored)
        m_value = value;
    else if (stored->constData() != value.constData() || stored->size() != value.size())
        *stored = value;
}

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
