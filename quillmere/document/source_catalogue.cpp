/*
 * Turns a field code into a FieldRef and a FieldRef into its control name, both from the header's
 * constant tables.
 */
#include "source_catalogue.h"

#include <QString>

namespace quillmere {

std::optional<FieldRef> fieldWithCode(SourceKind kind, QStringView code)
{
    const KindDef& def = kindDef(kind);
    for (int i = 0; i < int(def.fields.size()); ++i) {
        if (def.fields[i].code == code)
            return FieldRef{kind, i};
    }
    return std::nullopt;
}

QString controlName(FieldRef field)
{
    // The index is not range-checked here; Book with index 0 gives "Book" + "AL".
    return kindDef(field.kind).prefix.toString() + fieldDef(field).code.toString();
}

}  // namespace quillmere
