#pragma once

#include "citation_formatter.h"

#include "toolkit/rtf_document.h"

namespace quillmere {

// The paragraph the preview holds for `content`, as runs for the RTF writer: the parts
// before, on and after the styled run, empty parts left out. The preview compares its
// content with it, and the command-line tool writes reference lists from it, so both hand
// out the same bytes.
toolkit::RtfParagraph previewParagraph(const PreviewContent& content);

}  // namespace quillmere
