#include "structure_value.h"

namespace quillmere {
namespace {

const QString kNoText;

}  // namespace

const QString& StructureValue::textValue() const
{
    const QString* value = std::get_if<QString>(&m_value);
    return value ? *value : kNoText;
}

}  // namespace quillmere
