#pragma once

#include "structure_problem.h"
#include "structure_value.h"

#include "quillmere/document/source_slot.h"

#include <optional>

namespace quillmere {

// A loaded element taken as a 16-bit integer: an integer as it is, Empty as 0, a text that
// spells a decimal number rounded to the nearest integer (a half to the even neighbour).
struct IntegerConversion {
    qint16 value = 0;
    std::optional<StructureFault> fault;  // NotANumber or NumberOutOfRange
};
IntegerConversion toStructureInteger(const StructureValue& value);

// A loaded element taken as a text: a text as it is, an integer in decimal, Empty as "".
QString toStructureText(const StructureValue& value);

// The same put into a text field, named by a FieldRef or a KnownTextField; a text element's
// string is shared, not copied. Inline: a load sets every text field so.
template <typename Field>
void setFieldText(SourceSlot& slot, const Field& field, const StructureValue& value)
{
    if (value.isText())
        slot.setText(field, value.textValue());
    else
        slot.setText(field, toStructureText(value));
}

}  // namespace quillmere
