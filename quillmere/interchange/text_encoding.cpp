/*
 * Brings input in one of three encodings to UTF-8. A UTF-16 byte-order mark decides first, then
 * strict validation, and Windows-1252 takes whatever fails it. isValidUtf8 steps from sequence to
 * sequence, with leadOf giving the length and the allowed second byte.
 */
#include "text_encoding.h"

#include "toolkit/text/windows1252.h"

#include <QString>
#include <QStringDecoder>

namespace quillmere::interchange {
namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the sequence a lead byte starts and the range its second byte must lie in,
// which is what rules out overlong forms, surrogates and code points past U+10FFFF.
struct Lead {
    int length;
    unsigned char secondMin;
    unsigned char secondMax;
};

Lead leadOf(unsigned char byte)
{
    if (byte >= 0xC2 && byte <= 0xDF)
        return {2, 0x80, 0xBF};
    if (byte == 0xE0)
        return {3, 0xA0, 0xBF};
    // ED A0 would start the surrogate U+D800, so the second byte ends at 9F. This test must
    // precede the E1 to EF range, which contains ED.
    if (byte == 0xED)
        return {3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF)
        return {3, 0x80, 0xBF};
    if (byte == 0xF0)
        return {4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3)
        return {4, 0x80, 0xBF};
    if (byte == 0xF4)
        return {4, 0x80, 0x8F};
    // Length 0 marks a byte that cannot start a multi-byte sequence: 80 to C1 and F5 upwards.
    return {0, 0, 0};
}

}  // namespace

bool isValidUtf8(QByteArrayView bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        if (data[i] < 0x80) {
            ++i;
            continue;
        }
        const Lead lead = leadOf(data[i]);
        // The length is checked before the following bytes are read. E2 82 at the end of the text
        // needs three bytes, has two, and is refused here.
        if (lead.length == 0 || i + lead.length > size)
            return false;
        if (data[i + 1] < lead.secondMin || data[i + 1] > lead.secondMax)
            return false;
        for (int k = 2; k < lead.length; ++k) {
            if (!isContinuation(data[i + k]))
                return false;
        }
        i += lead.length;
    }
    return true;
}

Utf8Input utf8Input(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        // The decoder takes the byte order from the mark, so both orders share this path.
        QStringDecoder utf16(QStringConverter::Utf16, QStringConverter::Flag::Stateless);
        return {QString(utf16(bytes)).toUtf8(), TextEncoding::Utf16};
    }
    // The mark is cut off ahead of both outcomes, so the Windows-1252 fallback does not decode it
    // as three characters.
    const QByteArrayView text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
    if (isValidUtf8(text))
        return {text.toByteArray(), TextEncoding::Utf8};
    return {toolkit::fromWindows1252(text).toUtf8(), TextEncoding::Windows1252};
}

}  // namespace quillmere::interchange
