#include "crc32.h"

#include "structure_record.h"

#include <QtEndian>

#include <array>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define QUILLMERE_CRC32_CLMUL 1
#endif

// A save and a load each check 225,792 bytes, so the checksum is a large part of both: with
// a carry-less multiply the processor folds 64 bytes a step, 128 where it multiplies 32-byte
// lanes, and without one the bytes go eight at a time through eight tables (slicing by
// eight).
namespace quillmere {
namespace {

using CrcTables = std::array<std::array<quint32, 256>, 8>;
constexpr CrcTables crcTables()
{
    CrcTables tables{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][n] = c;
    }
    for (quint32 n = 0; n < 256; ++n) {
        for (std::size_t t = 1; t < tables.size(); ++t)
            tables[t][n] = (tables[t - 1][n] >> 8) ^ tables[0][tables[t - 1][n] & 0xFFu];
    }
    return tables;
}
constexpr CrcTables kCrcTables = crcTables();
static_assert(kCrcTables[0][1] == 0x77073096u && kCrcTables[0][255] == 0x2D02EF8Du);

// `crc` is the running register, before the final inversion.
quint32 crcByTables(quint32 crc, const char* p, qsizetype size)
{
    const auto& t = kCrcTables;
    for (; size >= 8; size -= 8, p += 8) {
        const quint32 low = qFromLittleEndian<quint32>(p) ^ crc;
        const quint32 high = qFromLittleEndian<quint32>(p + 4);
        crc = t[7][low & 0xFFu] ^ t[6][(low >> 8) & 0xFFu] ^ t[5][(low >> 16) & 0xFFu]
              ^ t[4][low >> 24] ^ t[3][high & 0xFFu] ^ t[2][(high >> 8) & 0xFFu]
              ^ t[1][(high >> 16) & 0xFFu] ^ t[0][high >> 24];
    }
    for (; size > 0; --size, ++p)
        crc = t[0][(crc ^ quint8(*p)) & 0xFFu] ^ (crc >> 8);
    return crc;
}

#ifdef QUILLMERE_CRC32_CLMUL

#define QUILLMERE_CLMUL_TARGET __attribute__((target("pclmul,sse4.1")))

QUILLMERE_CLMUL_TARGET inline __m128i fold(__m128i x, __m128i k, __m128i next)
{
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x11),
                                       _mm_clmulepi64_si128(x, k, 0x00)),
                         next);
}

inline __m128i load(const char* at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

inline __m128i foldConstants(quint64 high, quint64 low)
{
    return _mm_set_epi64x(qint64(high), qint64(low));
}

// Folding by carry-less multiplication with the bit-reflected constants x^(k) mod P for the
// zip polynomial, then a Barrett reduction to 32 bits: what is left after the wide folds, 16
// bytes at a time, then the remainder register `x1` down to the checksum.
QUILLMERE_CLMUL_TARGET quint32 foldRest(__m128i x1, const char* p, qsizetype size)
{
    const __m128i k3k4 = foldConstants(0x00CCAA009E, 0x01751997D0);
    const __m128i k5 = foldConstants(0, 0x0163CD6124);
    const __m128i poly = foldConstants(0x01F7011641, 0x01DB710641);
    for (; size >= 16; size -= 16, p += 16)
        x1 = fold(x1, k3k4, load(p));

    // 128 bits to 64, then to 32 by Barrett reduction.
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 4),
                       _mm_clmulepi64_si128(_mm_and_si128(x1, low32), k5, 0x00));
    __m128i r = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), poly, 0x10);
    r = _mm_clmulepi64_si128(_mm_and_si128(r, low32), poly, 0x00);
    x1 = _mm_xor_si128(x1, r);
    return quint32(_mm_extract_epi32(x1, 1));
}

// Four 16-byte lanes, 64 bytes a step. `size` is at least 64 and a multiple of 16; `crc` is
// the running register as for crcByTables.
QUILLMERE_CLMUL_TARGET quint32 crcByFolding(quint32 crc, const char* p, qsizetype size)
{
    const __m128i k1k2 = foldConstants(0x01C6E41596, 0x0154442BD4);
    const __m128i k3k4 = foldConstants(0x00CCAA009E, 0x01751997D0);

    __m128i x1 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(int(crc)));
    __m128i x2 = load(p + 16);
    __m128i x3 = load(p + 32);
    __m128i x4 = load(p + 48);
    p += 64;
    size -= 64;
    for (; size >= 64; size -= 64, p += 64) {
        x1 = fold(x1, k1k2, load(p));
        x2 = fold(x2, k1k2, load(p + 16));
        x3 = fold(x3, k1k2, load(p + 32));
        x4 = fold(x4, k1k2, load(p + 48));
    }
    x1 = fold(x1, k3k4, x2);
    x1 = fold(x1, k3k4, x3);
    x1 = fold(x1, k3k4, x4);
    return foldRest(x1, p, size);
}

#define QUILLMERE_WIDE_CLMUL_TARGET __attribute__((target("vpclmulqdq,avx2,pclmul,sse4.1")))

QUILLMERE_WIDE_CLMUL_TARGET inline __m256i wideFold(__m256i x, __m256i k, __m256i next)
{
    return _mm256_xor_si256(_mm256_xor_si256(_mm256_clmulepi64_epi128(x, k, 0x11),
                                             _mm256_clmulepi64_epi128(x, k, 0x00)),
                            next);
}

QUILLMERE_WIDE_CLMUL_TARGET inline __m256i wideLoad(const char* at)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

// The same with four 32-byte lanes, 128 bytes a step, where the processor multiplies two
// pairs at once. `size` is at least 128 and a multiple of 16. `seeStep(at)` is called with
// the start of each whole step, while its bytes are at hand.
template <typename SeeStep>
QUILLMERE_WIDE_CLMUL_TARGET quint32 crcByWideFolding(quint32 crc, const char* p, qsizetype size,
                                                     SeeStep seeStep)
{
    constexpr int kLanes = 4;
    constexpr int kStep = kLanes * 32;
    // Each 16-byte half moves on by 1024 bits a step.
    const __m256i k1k2 = _mm256_set_epi64x(0x014A7FE880, 0x01E88EF372, 0x014A7FE880, 0x01E88EF372);
    const __m128i k3k4 = foldConstants(0x00CCAA009E, 0x01751997D0);

    __m256i lanes[kLanes];
    for (int l = 0; l < kLanes; ++l)
        lanes[l] = wideLoad(p + 32 * l);
    lanes[0] = _mm256_xor_si256(lanes[0], _mm256_zextsi128_si256(_mm_cvtsi32_si128(int(crc))));
    seeStep(p);
    for (p += kStep, size -= kStep; size >= kStep; size -= kStep, p += kStep) {
        seeStep(p);
        for (int l = 0; l < kLanes; ++l)
            lanes[l] = wideFold(lanes[l], k1k2, wideLoad(p + 32 * l));
    }
    // The eight 16-byte halves in stream order, folded into one.
    __m128i x1 = _mm256_castsi256_si128(lanes[0]);
    for (int h = 1; h < 2 * kLanes; ++h) {
        const __m256i& lane = lanes[h / 2];
        x1 = fold(x1, k3k4,
                  h % 2 == 0 ? _mm256_castsi256_si128(lane) : _mm256_extracti128_si256(lane, 1));
    }
    return foldRest(x1, p, size);
}

bool canFold()
{
    static const bool supported =
        __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return supported;
}

bool canFoldWide()
{
    static const bool supported =
        canFold() && __builtin_cpu_supports("vpclmulqdq") && __builtin_cpu_supports("avx2");
    return supported;
}

#endif

// The product of two polynomials modulo the zip polynomial, both bit-reflected: the top bit
// is x^0. `b` is multiplied by x at each bit of `a`.
constexpr quint32 multiplyModulo(quint32 a, quint32 b)
{
    quint32 product = 0;
    for (quint32 bit = 1u << 31; bit != 0; bit >>= 1) {
        if (a & bit)
            product ^= b;
        b = (b & 1) ? 0xEDB88320u ^ (b >> 1) : b >> 1;
    }
    return product;
}

constexpr quint32 kOne = 1u << 31;

// x^(2^k) modulo the polynomial, for k = 0..66: as far as the bits of a byte count reach,
// eight of x a byte.
constexpr std::array<quint32, 67> kSquarings = [] {
    std::array<quint32, 67> powers{};
    powers[0] = kOne >> 1;  // x
    for (std::size_t k = 1; k < powers.size(); ++k)
        powers[k] = multiplyModulo(powers[k - 1], powers[k - 1]);
    return powers;
}();

}  // namespace

Crc32Joiner::Crc32Joiner(qsizetype runLength)
    : m_factor(kOne)
{
    // x^(8n) from the squarings at the bits of n.
    std::size_t k = 3;
    for (quint64 n = quint64(runLength); n != 0; n >>= 1, ++k) {
        if (n & 1)
            m_factor = multiplyModulo(kSquarings[k], m_factor);
    }
}

quint32 Crc32Joiner::join(quint32 before, quint32 run) const
{
    // The inversion `before` ends with stands in for the one `run` started from, so the two
    // only need adding once `before` has been carried on over the run's length.
    return multiplyModulo(m_factor, before) ^ run;
}

quint32 crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    const char* p = bytes.data();
    qsizetype size = bytes.size();
#ifdef QUILLMERE_CRC32_CLMUL
    if (size >= 64 && canFold()) {
        const qsizetype folded = size & ~qsizetype(15);
        crc = size >= 128 && canFoldWide() ? crcByWideFolding(crc, p, folded, [](const char*) {})
                                           : crcByFolding(crc, p, folded);
        p += folded;
        size -= folded;
    }
#endif
    return crcByTables(crc, p, size) ^ 0xFFFFFFFFu;
}

RecordsChecksum crc32OfRecords(QByteArrayView records)
{
#ifdef QUILLMERE_CRC32_CLMUL
    // One record a step of the wide folds: its header is judged while the step is loaded,
    // which saves a second pass over the records.
    if (records.size() >= kRecordSize && records.size() % kRecordSize == 0 && canFoldWide()) {
        bool read = true;
        const quint32 crc =
            crcByWideFolding(0xFFFFFFFFu, records.data(), records.size(), [&read](const char* at) {
                read &= recordHeaderReads(qFromLittleEndian<quint32>(at));
            });
        return {crc ^ 0xFFFFFFFFu, read};
    }
#endif
    return {crc32(records), everyRecordHeaderReads(records)};
}

}  // namespace quillmere
