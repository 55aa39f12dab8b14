#pragma once

#include <QString>

namespace toolkit {
class RichTextBox;
}

namespace quillmere {

class StyledList;

// Writes one entry of a chosen style into the preview box: its runs with their italics, bold,
// small caps, underline and raised or lowered text, and the hanging indent and line spacing
// the style asks for, on the box's base font.
void showStyledEntry(toolkit::RichTextBox& box, const QString& marked, const StyledList& list);

}  // namespace quillmere
