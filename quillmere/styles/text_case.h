#pragma once

#include "style_tree.h"

#include <QString>

namespace quillmere::styles {

// Changes the case of a fragment of the output tree, its literals read in order as one text,
// leaving no-case groups as they are. Title case applies to English only; `english` says
// whether the item is.
void applyTextCase(output::Group& fragment, TextCase textCase, bool english);

}  // namespace quillmere::styles
