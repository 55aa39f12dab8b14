#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace toolkit {

// Structure files hold their texts in Windows-1252, the code page of the English-language
// Windows systems that write them; the file names no code page, so every platform reads and
// writes this one. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for the control characters of the same number, so that they come back as
// they were read.
struct Windows1252Text {
    QByteArray bytes;
    // False when a character had no byte and was stored as '?'.
    bool exact = true;
};

// One byte per character; a character outside the code page (a surrogate pair counts as
// one character) becomes '?'.
Windows1252Text toWindows1252(QStringView text);

struct Windows1252Written {
    qsizetype length = 0;  // the bytes the whole text takes, even those past the capacity
    bool exact = true;  // as Windows1252Text::exact
};
// The same bytes put straight into `out`, no more than `capacity` of them, so that a file
// image is filled in place without a buffer per text.
Windows1252Written writeWindows1252(QStringView text, char* out, qsizetype capacity);

QString fromWindows1252(QByteArrayView bytes);

// The number of bytes the text takes in the code page.
qsizetype windows1252Length(QStringView text);

// The byte of a character that the code page defines; nothing for any other character,
// including the control characters that stand in for its five undefined bytes.
std::optional<unsigned char> windows1252DefinedByte(char16_t c);

}  // namespace toolkit
