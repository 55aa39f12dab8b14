#include "rtf_escape.h"

#include "windows1252.h"

#include <optional>

namespace toolkit {
namespace {

void appendHexEscape(QByteArray& out, unsigned char byte)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\'";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

}  // namespace

void appendRtfText(QByteArray& out, QStringView text)
{
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            out += '\\';
            out += char(unit);
        } else if (unit >= 0x20 && unit < 0x7F) {
            out += char(unit);
        } else if (const std::optional<unsigned char> byte = windows1252DefinedByte(unit)) {
            appendHexEscape(out, *byte);
        } else {
            // The space ends the control word; the reader then skips one character (\uc1),
            // the fallback.
            out += "\\u";
            out += QByteArray::number(static_cast<qint16>(unit));
            out += ' ';
            appendHexEscape(out, '?');
        }
    }
}

}  // namespace toolkit
