#pragma once

#include "quillmere/citation/citation_formatter.h"

namespace toolkit {
class RichTextBox;
}

namespace quillmere {

// Gives `box` the preview's face, Times New Roman 9.75 pt, unless it has it already. Whatever
// writes a line into the box calls this first.
void usePreviewFont(toolkit::RichTextBox& box);

// SourcePreview as the formatter sees it: a toolkit::RichTextBox in Times New Roman 9.75 pt
// that the formatter rewrites through a cursor of its own, so the box's own cursor and
// anything the user selected are left alone. A box in a window still to be shown takes its
// face once that window has first been painted, or as a line is written into it if that comes
// sooner: the first frame shows the box empty, and loading the face would only delay it.
class RichTextPreview final : public CitationPreview {
public:
    explicit RichTextPreview(toolkit::RichTextBox& box);

    bool holds(const PreviewContent& content) const override;
    void replaceContent(const PreviewContent& content) override;

private:
    toolkit::RichTextBox& m_box;
};

}  // namespace quillmere
