#pragma once

#include "style_tree.h"

#include <QString>

namespace quillmere::styles {

// Changes the case of marked text, leaving nocase stretches as they are. Title case applies
// to English only; `english` says whether the item is.
QString applyTextCase(const QString& marked, TextCase textCase, bool english);
// The same over a fragment of the output tree, its literals read in order as one text.
void applyTextCase(output::Group& fragment, TextCase textCase, bool english);

}  // namespace quillmere::styles
