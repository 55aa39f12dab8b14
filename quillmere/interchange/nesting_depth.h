#pragma once

#include <QByteArrayView>

// libbibutils parses LaTeX braces and XML elements recursively, so a file nested deeply
// enough overflows the stack. Readers measure the depth first and refuse such a file.
namespace quillmere::interchange {

// No bibliography nests braces or elements anywhere near this deep.
inline constexpr int kMaxNesting = 200;

// The deepest nesting of `{` (a backslash escapes the next character), or of XML elements
// (comments, declarations and processing instructions left aside).
int braceDepth(QByteArrayView bytes);
int elementDepth(QByteArrayView bytes);

}  // namespace quillmere::interchange
