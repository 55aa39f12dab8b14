#include "support/printers.h"
#include "toolkit/text/windows1252.h"

#include <gtest/gtest.h>

#include <QList>

#include <iconv.h>

#include <optional>

namespace {

// glibc's own Windows-1252 table, as an independent reader; nothing for undefined bytes.
std::optional<char16_t> iconvDecode(unsigned char byte)
{
    iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1252");
    if (cd == iconv_t(-1))
        return std::nullopt;
    char in = char(byte);
    char out[4] = {};
    char* inPtr = &in;
    char* outPtr = out;
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (done == size_t(-1) || outLeft != 2)
        return std::nullopt;
    return char16_t(static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8);
}

TEST(Windows1252, EveryByteDecodesAsTheCodePageSaysAndComesBack)
{
    const iconv_t probe = iconv_open("UTF-16LE", "WINDOWS-1252");
    ASSERT_NE(probe, iconv_t(-1)) << "glibc lacks its Windows-1252 table";
    iconv_close(probe);
    const QList<int> undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray one(1, char(byte));
        const QString decoded = toolkit::fromWindows1252(one);
        ASSERT_EQ(decoded.size(), 1);
        const std::optional<char16_t> expected = iconvDecode(static_cast<unsigned char>(byte));
        if (undefined.contains(byte)) {
            EXPECT_FALSE(expected.has_value()) << byte;
            EXPECT_EQ(decoded.at(0).unicode(), byte);  // kept as the control of that number
        } else {
            ASSERT_TRUE(expected.has_value()) << byte;
            EXPECT_EQ(decoded.at(0).unicode(), *expected) << byte;
        }
        const toolkit::Windows1252Text back = toolkit::toWindows1252(decoded);
        EXPECT_TRUE(back.exact) << byte;
        EXPECT_EQ(back.bytes, one) << byte;
    }
}

TEST(Windows1252, DefinedBytesLeaveOutTheUndefinedOnes)
{
    EXPECT_EQ(toolkit::windows1252DefinedByte(u'A'), 0x41);
    EXPECT_EQ(toolkit::windows1252DefinedByte(0x20AC), 0x80);
    EXPECT_EQ(toolkit::windows1252DefinedByte(0x00E9), 0xE9);
    for (char16_t c :
         {char16_t(0x81), char16_t(0x9D), char16_t(0x80), char16_t(0x0100), char16_t(0xD83D)})
        EXPECT_FALSE(toolkit::windows1252DefinedByte(c).has_value()) << int(c);
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach)
{
    // U+0080 is no character of the code page (its byte 0x80 is the euro sign); a character
    // beyond the basic plane is one character, two UTF-16 units.
    const QString text =
        QStringLiteral("a\u20AC\u0080\u0100") + QString::fromUcs4(U"\U0001F600") + u'z';
    const toolkit::Windows1252Text stored = toolkit::toWindows1252(text);
    EXPECT_FALSE(stored.exact);
    EXPECT_EQ(stored.bytes, QByteArray("a\x80???z"));
    EXPECT_EQ(toolkit::windows1252Length(text), 6);
    EXPECT_TRUE(toolkit::toWindows1252(QStringLiteral("caf\u00e9 \u201Cquoted\u201D")).exact);
}

TEST(Windows1252, WritingInPlaceStopsAtTheRoomButCountsTheWholeText)
{
    // A character beyond the basic plane counts as one byte; the bytes past the room are
    // counted but not written.
    const QString text =
        QStringLiteral("ab€") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("Āc");
    char out[4] = {'-', '-', '-', '-'};
    const toolkit::Windows1252Written written = toolkit::writeWindows1252(text, out, 3);
    EXPECT_EQ(written.length, 6);
    EXPECT_FALSE(written.exact);
    EXPECT_EQ(QByteArray(out, 4), QByteArray("ab\x80-"));
    EXPECT_TRUE(toolkit::writeWindows1252(u"abc", out, 0).exact);
}

}  // namespace
