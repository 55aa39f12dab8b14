#pragma once

#include "source_content.h"

#include "toolkit/text/rtf_document.h"

#include <QList>

namespace quillmere {

// The paragraphs the preview holds for `content`, as runs for the RTF writer: the parts
// before, on and after the styled run, empty parts left out. The line is one paragraph
// unless a field brought line breaks with it (a file can hold them); a rich-text box ends a
// paragraph at each CR, LF, CR LF pair or paragraph separator, and so does this. The preview
// is written from these paragraphs and compared with them, and the command-line tool writes
// reference lists from them, so both hand out the same bytes.
QList<toolkit::RtfParagraph> previewParagraphs(const PreviewContent& content);

}  // namespace quillmere
