/*
 * Gives textValue() a lasting empty string to return by reference.
 */
#include "structure_value.h"

namespace quillmere {
namespace {

const QString kNoText;

}  // namespace

const QString& StructureValue::noText() { return kNoText; }

}  // namespace quillmere
