#include "quillmere/structure/structure_record.h"
#include "support/fixtures/structure_fixtures.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace quillmere;
using structure_fixtures::bytes;

namespace {

TEST(StructureRecord, EncodesEachTagAtTheStartOfAZeroFilledRecord)
{
    struct Case {
        StructureValue value;
        QByteArray head;
    };
    const Case cases[] = {
        {StructureValue(), bytes({0, 0})},
        {StructureValue::integer(-1), bytes({2, 0, 0xFF, 0xFF})},
        {StructureValue::integer(1), bytes({2, 0, 1, 0})},
        {StructureValue::integer(-32768), bytes({2, 0, 0x00, 0x80})},
        {StructureValue::text({}), bytes({8, 0, 0, 0})},
        {StructureValue::text(QStringLiteral("Ab")), bytes({8, 0, 2, 0, 'A', 'b'})},
    };
    for (const Case& c : cases) {
        const std::optional<QByteArray> record = encodeStructureRecord(c.value);
        ASSERT_TRUE(record.has_value());
        ASSERT_EQ(record->size(), kRecordSize);
        EXPECT_EQ(record->left(c.head.size()), c.head);
        EXPECT_EQ(record->mid(c.head.size()), QByteArray(kRecordSize - c.head.size(), '\0'));
        const DecodedRecord decoded = decodeStructureRecord(*record);
        EXPECT_FALSE(decoded.fault.has_value());
        EXPECT_EQ(decoded.value, c.value);
    }
}

TEST(StructureRecord, TextOf124BytesFillsTheRecordAnd125DoesNotFit)
{
    const QString longest(124, u'\u00e9');  // one byte each in the file
    const std::optional<QByteArray> record = encodeStructureRecord(StructureValue::text(longest));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->mid(2, 2), bytes({124, 0}));
    EXPECT_EQ(record->mid(4), QByteArray(124, char(0xE9)));
    EXPECT_EQ(decodeStructureRecord(*record).value.textValue(), longest);

    EXPECT_FALSE(encodeStructureRecord(StructureValue::text(longest + u'x')).has_value());
}

TEST(StructureRecord, DecodingReadsOnlyTheValueAndRefusesWhatNoWriterMakes)
{
    // Filler is ignored, whatever it holds, and may be missing.
    QByteArray withFiller = bytes({2, 0, 7, 0}) + QByteArray(124, 'x');
    EXPECT_EQ(decodeStructureRecord(withFiller).value, StructureValue::integer(7));
    EXPECT_EQ(decodeStructureRecord(bytes({8, 0, 1, 0, 'z'})).value,
              StructureValue::text(QStringLiteral("z")));

    struct Case {
        QByteArray record;
        StructureFault fault;
    };
    const Case cases[] = {
        {bytes({3, 0, 0, 0}), StructureFault::UnknownTag},
        {bytes({0, 1}), StructureFault::UnknownTag},  // 256: the tag is 16 bits
        {bytes({8, 0, 125, 0}) + QByteArray(124, 'a'), StructureFault::TextTooLong},
        {bytes({8, 0, 0xFF, 0xFF}) + QByteArray(124, 'a'), StructureFault::TextTooLong},
        {bytes({8, 0, 5, 0, 'a'}), StructureFault::FileEndsEarly},
        {bytes({2, 0, 1}), StructureFault::FileEndsEarly},
        {bytes({0}), StructureFault::FileEndsEarly},
        {QByteArray(), StructureFault::FileEndsEarly},
    };
    for (const Case& c : cases) {
        const DecodedRecord decoded = decodeStructureRecord(c.record);
        ASSERT_TRUE(decoded.fault.has_value()) << c.record.toHex().toStdString();
        EXPECT_EQ(*decoded.fault, c.fault) << c.record.toHex().toStdString();
    }
}

}  // namespace
