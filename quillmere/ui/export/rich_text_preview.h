#pragma once

#include "quillmere/citation/citation_formatter.h"

namespace toolkit {
class RichTextBox;
}

namespace quillmere {

// SourcePreview as the formatter sees it: a toolkit::RichTextBox in Times New Roman 9.75 pt
// that the formatter rewrites through a cursor of its own, so the box's own cursor and
// anything the user selected are left alone.
class RichTextPreview final : public CitationPreview {
public:
    explicit RichTextPreview(toolkit::RichTextBox& box);

    bool holds(const PreviewContent& content) const override;
    void replaceContent(const PreviewContent& content) override;

private:
    toolkit::RichTextBox& m_box;
};

}  // namespace quillmere
