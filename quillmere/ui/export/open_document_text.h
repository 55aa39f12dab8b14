#pragma once

#include "toolkit/text/rtf_document.h"

#include <QByteArray>

namespace quillmere {

// The paragraphs of a reference list as an OpenDocument Text file (.odt), written by Qt's own
// document writer: the runs' italics, bold, underline, small capitals and raised or lowered
// text, each paragraph's hanging indent, spacing after and line spacing, in the document's
// font. Empty when the writer failed.
QByteArray openDocumentText(const toolkit::RtfDocument& document);

}  // namespace quillmere
