#include "windows1252.h"

#include <array>

namespace toolkit {
namespace {

// The characters of bytes 0x80..0x9F; every other byte is the character of the same number.
// The five undefined bytes keep their own number.
// clang-format off
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

constexpr char16_t kFirstHigh = 0x80;
constexpr char16_t kLastHigh = 0x9F;

constexpr std::array<char16_t, 256> kCharacterOfByte = [] {
    std::array<char16_t, 256> characters{};
    for (int byte = 0; byte < 256; ++byte) {
        const bool high = byte >= kFirstHigh && byte <= kLastHigh;
        characters[std::size_t(byte)] =
            high ? kHighControls[std::size_t(byte - kFirstHigh)] : char16_t(byte);
    }
    return characters;
}();
static_assert(kCharacterOfByte[0x80] == 0x20AC && kCharacterOfByte[0x81] == 0x81
              && kCharacterOfByte[0xE9] == 0xE9);

// The byte of a character, or -1 when the code page has none.
int byteOf(char16_t c)
{
    if (c < kFirstHigh || (c > kLastHigh && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c)
            return int(kFirstHigh + i);
    }
    return -1;
}

}  // namespace

Windows1252Written writeWindows1252(QStringView text, char* out, qsizetype capacity)
{
    Windows1252Written result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;  // one character, one replacement
        int byte = QChar::isSurrogate(c) ? -1 : byteOf(c);
        if (byte < 0) {
            result.exact = false;
            byte = '?';
        }
        if (result.length < capacity)
            out[result.length] = char(byte);
        ++result.length;
    }
    return result;
}

Windows1252Text toWindows1252(QStringView text)
{
    // A character never takes more than one byte, so the text's length is room enough.
    Windows1252Text result;
    result.bytes.resize(text.size());
    const Windows1252Written written = writeWindows1252(text, result.bytes.data(), text.size());
    result.bytes.truncate(written.length);
    result.exact = written.exact;
    return result;
}

QString fromWindows1252(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    QString text(bytes.size(), Qt::Uninitialized);
    // Written through the buffer: indexing the string would check for sharing at each byte.
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : bytes)
        *out++ = kCharacterOfByte[static_cast<unsigned char>(byte)];
    return text;
}

std::optional<unsigned char> windows1252DefinedByte(char16_t c)
{
    if (c >= kFirstHigh && c <= kLastHigh)
        return std::nullopt;
    const int byte = byteOf(c);
    return byte < 0 ? std::nullopt : std::optional<unsigned char>(static_cast<unsigned char>(byte));
}

qsizetype windows1252Length(QStringView text)
{
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++length;
    }
    return length;
}

}  // namespace toolkit
