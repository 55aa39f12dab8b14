#pragma once

#include <QByteArray>
#include <QByteArrayView>

// libbibutils decodes UTF-8 trusting every lead byte: it takes the bytes that should follow one
// without looking whether the text ends first, so a text that ends in a lead byte makes it read
// past its end. Everything it is handed is therefore checked to be UTF-8 first.
namespace quillmere::interchange {

enum class TextEncoding {
    Utf8,
    Utf16,  // known by its byte-order mark, as Windows programs write "Unicode" files
    Windows1252,  // what older reference managers wrote their Latin-1 files in
};

struct Utf8Input {
    QByteArray bytes;  // valid UTF-8 throughout, without a byte-order mark
    TextEncoding readAs = TextEncoding::Utf8;
};

// Valid UTF-8 stays as it is, past a byte-order mark; UTF-16 with its mark is made UTF-8; anything
// else is read as Windows-1252.
Utf8Input utf8Input(QByteArrayView bytes);

// Whether `bytes` are UTF-8 as RFC 3629 has it: no overlong forms, no surrogates, nothing past
// U+10FFFF, no sequence cut short.
bool isValidUtf8(QByteArrayView bytes);

}  // namespace quillmere::interchange
