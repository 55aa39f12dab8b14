#include "windows1252.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Whether any byte lies in 0x80..0xFF, where the code page and Latin-1 may part: one pass
// without a branch a byte, which the compiler turns into vector instructions.
bool hasHighByte(QByteArrayView bytes)
{
    unsigned char seen = 0;
    for (const char byte : bytes)
        seen |= static_cast<unsigned char>(byte);
    return seen >= kFirstHigh;
}

// The characters below 0x80 at the start of `in`, narrowed into `out`; returns how many there
// were. With SSE2 they go sixteen a step, then eight, and the rest one at a time: a saturating
// add of 0x7F80 sets a character's top bit exactly when it is 0x80 or above, so one test
// covers a whole step.
qsizetype narrowAscii(const char16_t* in, char* out, qsizetype size)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i lift = _mm_set1_epi16(0x7F80);
    auto chars = [in](qsizetype at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at));
    };
    auto ascii = [&lift](__m128i wide) {
        return (_mm_movemask_epi8(_mm_adds_epu16(wide, lift)) & 0xAAAA) == 0;
    };
    for (; i + 16 <= size; i += 16) {
        const __m128i low = chars(i);
        const __m128i high = chars(i + 8);
        if (!ascii(_mm_or_si128(low, high)))
            return i;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
    }
    if (i + 8 <= size) {
        const __m128i step = chars(i);
        if (!ascii(step))
            return i;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(step, step));
        i += 8;
    }
#endif
    for (; i < size && in[i] < kFirstHigh; ++i)
        out[i] = char(in[i]);
    return i;
}

}  // namespace

Windows1252Written writeWindows1252(QStringView text, char* out, qsizetype capacity)
{
    const qsizetype size = text.size();
    // Nearly every text is plain ASCII, one byte a character, written a step at a time; the
    // rest of a text from its first other character goes through the table below.
    qsizetype start = 0;
    if (size <= capacity) {
        start = narrowAscii(text.utf16(), out, size);
        if (start == size)
            return {size, true};
    }
    Windows1252Written result{start, true};
    for (qsizetype i = start; i < size; ++i) {
        const char16_t c = text[i].unicode();
        int byte = c;
        if (c >= kFirstHigh) {
            if (QChar::isHighSurrogate(c) && i + 1 < size && text[i + 1].isLowSurrogate())
                ++i;  // one character, one replacement
            byte = QChar::isSurrogate(c) ? -1 : byteOf(c);
            if (byte < 0) {
                result.exact = false;
                byte = '?';
            }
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
    // Below 0x80 the code page is Latin-1, which Qt widens with vector instructions.
    if (!hasHighByte(bytes))
        return QString::fromLatin1(bytes);
    QString text(bytes.size(), Qt::Uninitialized);
    // Written through the buffer: indexing the string would check for sharing at each byte.
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : bytes)
        *out++ = kCharacterOfByte[static_cast<unsigned char>(byte)];
    return text;
}

bool equalsWindows1252(QStringView text, QByteArrayView bytes)
{
    if (text.size() != bytes.size())
        return false;
    const char16_t* in = text.utf16();
    const auto* raw = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight characters a step: bytes below 0x80 widened as Latin-1 and compared at once, the
    // last step ending at the last character, over some of the one before it if it must. A
    // step that differs or holds a higher byte is left to the table below, which knows the
    // characters of 0x80..0x9F.
    auto asciiStepEquals = [in, raw](qsizetype at) {
        const __m128i narrow = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(raw + at));
        const __m128i wide = _mm_unpacklo_epi8(narrow, _mm_setzero_si128());
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at));
        return _mm_movemask_epi8(narrow) == 0
               && _mm_movemask_epi8(_mm_cmpeq_epi16(wide, chars)) == 0xFFFF;
    };
    while (i + 8 <= size && asciiStepEquals(i))
        i += 8;
    if (i >= 8 && i + 8 > size && (i == size || asciiStepEquals(size - 8)))
        return true;
#endif
    for (; i < size; ++i) {
        if (in[i] != kCharacterOfByte[raw[i]])
            return false;
    }
    return true;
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
