/*
 * Feeds altered file images to the structure reader and checks what it accepts, which problem it
 * names and what a refused load leaves alone. The number conversion is tried on its own. The load
 * tests encode a document in memory, overwrite records where damage or an odd value is wanted, ask
 * checkStructureImage for the list of problems and then load the image. Their fixture holds a
 * document and a staging array with known marks, so a refused load that wrote anything there shows
 * up as a lost mark.
 */
#include "quillmere/structure/element_conversion.h"
#include "quillmere/structure/structure_reader.h"
#include "support/fixtures/structure_fixtures.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace quillmere;
using namespace structure_fixtures;

namespace {

QByteArray fullImage()
{
    BibliographyDocument document;
    fillEverySource(document);
    return imageOf(document);
}

TEST(ElementConversion, NumbersFromEachKindOfValue)
{
    struct Case {
        StructureValue value;
        std::optional<qint16> number;  // nothing: refused
    };
    const auto text = [](const char* t) { return StructureValue::text(QString::fromLatin1(t)); };
    // Rounding comes before the range check, and halves go to the even neighbour: 32767.4 becomes
    // 32767 and fits, 32767.5 becomes 32768 and is refused, while -32768.5 becomes -32768 and
    // still fits.
    const Case cases[] = {
        {StructureValue(), 0},
        {StructureValue::integer(-7), -7},
        {text("42"), 42},
        {text(" -3 "), -3},
        {text("+8"), 8},
        {text("2.5"), 2},  // a half goes to the even neighbour
        {text("3.5"), 4},
        {text("-0.5"), 0},
        {text("2.51"), 3},
        {text(".5"), 0},
        {text("1e2"), 100},
        {text("32767.4"), 32767},
        {text("-32768.5"), -32768},
        {text("32767.5"), std::nullopt},
        {text("40000"), std::nullopt},
        {text(""), std::nullopt},
        {text("abc"), std::nullopt},
        {text("12abc"), std::nullopt},
        {text("inf"), std::nullopt},
        {text("nan"), std::nullopt},
        {text("1e999"), std::nullopt},
    };
    for (const Case& c : cases) {
        const IntegerConversion converted = toStructureInteger(c.value);
        const std::string shown = c.value.textValue().toStdString();
        EXPECT_EQ(converted.fault.has_value(), !c.number.has_value()) << shown;
        // A refused value promises nothing about the number that comes with the fault, so it is
        // compared for accepted values alone.
        if (c.number) {
            EXPECT_EQ(converted.value, *c.number) << shown;
        }
    }
    EXPECT_EQ(toStructureText(StructureValue::integer(-12)), QStringLiteral("-12"));
    // An empty element is an empty text here, though the table above turns the same element into
    // the number 0.
    EXPECT_EQ(toStructureText(StructureValue()), QString());
}

class LoadTest : public ::testing::Test {
protected:
    // A document and staging array that a failed load must leave exactly as they are.
    void SetUp() override
    {
        document.addSource(SourceKind::WebPage);
        document.slot(SourceKind::WebPage, 0)->setText(fieldRef(u"WebT"), QStringLiteral("Before"));
        // Element 1800 lies among the extension texts and element 2000 is one past the last
        // record, 1999.
        staging[1800] = StructureValue::text(QStringLiteral("kept"));
        staging[2000] = StructureValue::integer(9);
    }

    void expectUnchanged()
    {
        EXPECT_EQ(document.count(), 1);
        EXPECT_EQ(document.positionKind(0), 2);
        EXPECT_EQ(document.slot(SourceKind::WebPage, 0)->text(fieldRef(u"WebT")),
                  QStringLiteral("Before"));
        // The full image has a text in this field, so an empty one shows that no field was copied
        // before the fault was found.
        EXPECT_EQ(document.slot(SourceKind::Book, 0)->text(fieldRef(u"BookAL")), QString());
        // Record 0 comes first in the file. A load that stored elements while still reading would
        // have left a number here by the time it met a fault further on.
        EXPECT_EQ(staging[0], StructureValue());
        EXPECT_EQ(staging[1800], StructureValue::text(QStringLiteral("kept")));
        EXPECT_EQ(document.display().positionText, QStringLiteral("1 of 1"));
    }

    BibliographyDocument document;
    StagingArray staging;
};

TEST_F(LoadTest, DamagedOrUnsoundFilesChangeNothing)
{
    const QByteArray sound = fullImage();
    for (const DamagedFile& c : damagedFiles()) {
        SCOPED_TRACE(c.what);
        // A new copy for each case keeps the damage from adding up; the check must then list
        // exactly one problem. The document and the staging array are shared by the cases, which
        // works because a refusal leaves them as they were.
        QByteArray image = sound;
        c.damage(image);
        EXPECT_EQ(checkStructureImage(image), StructureProblems{c.problem});
        EXPECT_FALSE(loadStructureImage(image, document, staging));
        expectUnchanged();
    }
}

TEST_F(LoadTest, ABadHeaderAnywhereRefusesTheFile)
{
    // Records 0..1763, which the marker's checksum covers, and the spare records after them.
    struct Case {
        int record;
        QByteArray header;
        StructureFault fault;
    };
    // Just the four header bytes: tag 8 and the length 125, one more than a record of 128 bytes
    // can hold after its header.
    const QByteArray tooLong = textRecord(QByteArray(125, 'a')).left(4);
    // The explicit lengths are needed because the headers contain zero bytes. Bytes 00 01 are tag
    // 256 and bytes 08 80 are tag 32776: their low bytes alone would pass for an empty value and a
    // text, so the tag must be judged as a whole word.
    const Case cases[] = {
        {0, QByteArray("\x01\x00", 2), StructureFault::UnknownTag},
        {1, QByteArray("\x08\x00", 2) + QByteArray(1, char(0xFF)) + '\0',
         StructureFault::TextTooLong},
        {881, QByteArray("\x0A\x00", 2), StructureFault::UnknownTag},
        {1763, tooLong, StructureFault::TextTooLong},
        {1763, QByteArray("\x00\x01", 2), StructureFault::UnknownTag},
        {1764, QByteArray("\x03\x00", 2), StructureFault::UnknownTag},
        {1765, tooLong, StructureFault::TextTooLong},
        {1999, QByteArray("\x08\x80", 2), StructureFault::UnknownTag},
    };
    const QByteArray sound = fullImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        QByteArray image = sound;
        patchRecord(image, c.record, c.header);
        // The outer parentheses keep the macro from splitting its argument at the comma inside the
        // braces. A changed record below 1764 no longer matches the marker's checksum, yet the
        // header's fault is the sole problem listed.
        EXPECT_EQ(checkStructureImage(image), (StructureProblems{{c.record, c.fault}}));
        EXPECT_FALSE(loadStructureImage(image, document, staging));
        expectUnchanged();
    }
}

TEST_F(LoadTest, CheckListsEveryProblemInRecordOrder)
{
    QByteArray image = fullImage();
    // The damage is done from the last record to the first, so the sorted result cannot come from
    // the order of patching.
    patchRecord(image, 1500, QByteArray("\x09\x00", 2));
    patchRecord(image, 714, integerRecord(5));
    patchRecord(image, 12, integerRecord(11));
    patchRecord(image, 1, integerRecord(200));  // the current position 37 is not judged
    const StructureProblems expected = {{1, StructureFault::CountOutOfRange},
                                        {12, StructureFault::KindOutOfRange},
                                        {714, StructureFault::CheckBoxOutOfRange},
                                        {1500, StructureFault::UnknownTag}};
    EXPECT_EQ(checkStructureImage(image), expected);
    // The wording depends on the fault: a value out of range means a damaged structure file, an
    // unknown tag means that it is no structure file at all.
    EXPECT_EQ(describeStructureProblems(
                  {{12, StructureFault::KindOutOfRange}, {1500, StructureFault::UnknownTag}}),
              (QStringList{QStringLiteral("a damaged structure file (record 12 names a kind of "
                                          "source that does not exist)"),
                           QStringLiteral("not a Quillmere structure file (record 1500 holds an "
                                          "unknown value type)")}));
}

TEST_F(LoadTest, AcceptsWhatTheFormatAllows)
{
    BibliographyDocument threeBooks;
    for (int i = 0; i < 3; ++i)
        threeBooks.addSource(SourceKind::Book);
    QByteArray image = imageOf(threeBooks);
    patchRecord(image, 0, integerRecord(-1));  // shown as position 0
    patchRecord(image, 2, textRecord("3"));  // a number spelled as text
    patchRecord(image, 414, integerRecord(-45));  // an integer in a text field
    patchRecord(image, 429, textRecord("XY"));  // BookAF takes one initial
    // No newspaper was added, so slot 2 is unused; its value is loaded all the same.
    patchRecord(image, 714 + 2, integerRecord(2));  // greyed check box
    patchRecord(image, 1269, textRecord("first"));  // the second EPerPD block wins
    patchRecord(image, 1284, textRecord("second"));
    patchRecord(image, 1764, integerRecord(77));  // another writer's: carried
    // 255874 bytes remain, which end right after the two tag bytes of record 1999. One byte less
    // is refused as a file that ends early.
    image.chop(126);  // last filler missing...
    ASSERT_TRUE(checkStructureImage(image).isEmpty());
    image.append(QByteArray(500, 'z'));  // ...or bytes after it

    document.slot(SourceKind::ElectronicPeriodical, 3)
        ->setText(fieldRef(u"EPerPN"), QStringLiteral("p. 9"));
    document.setPositionKind(230, 4);  // positions past 200 are not in the file

    ASSERT_TRUE(loadStructureImage(image, document, staging));
    // The second member is the count less one, here 3 - 1 = 2, and the third is the position,
    // where the file's -1 has become 0.
    EXPECT_EQ(document.display(),
              (DocumentDisplay{SlotRef{SourceKind::Book, 0}, 2, 0, QStringLiteral("1 of 3")}));
    EXPECT_EQ(document.usedSlots(SourceKind::Book), 3);
    EXPECT_EQ(document.slot(SourceKind::Book, 0)->text(fieldRef(u"BookAL")), QStringLiteral("-45"));
    EXPECT_EQ(document.slot(SourceKind::Book, 0)->text(fieldRef(u"BookAF")), QStringLiteral("X"));
    EXPECT_EQ(document.slot(SourceKind::Newspaper, 2)->checkState(fieldRef(u"NewspaperPC")), 2);
    EXPECT_EQ(document.slot(SourceKind::ElectronicPeriodical, 0)->text(fieldRef(u"EPerPD")),
              QStringLiteral("second"));
    // Without our marker the fields without a block start afresh, as every field does.
    EXPECT_EQ(document.slot(SourceKind::ElectronicPeriodical, 3)->text(fieldRef(u"EPerPN")),
              QString());
    EXPECT_EQ(document.positionKind(230), 4);
    EXPECT_EQ(document.slot(SourceKind::WebPage, 0)->text(fieldRef(u"WebT")),
              QString());  // replaced by the file's
    EXPECT_EQ(staging[1764], StructureValue::integer(77));
    EXPECT_EQ(staging[2000], StructureValue::integer(9));  // never read

    // The next save writes the carried element back and fills the rest anew.
    document.slot(SourceKind::Book, 1)->setText(fieldRef(u"BookT"), QStringLiteral("New"));
    // The staging array from the load is passed in, since the document has no place for the
    // foreign value of record 1764.
    const EncodedStructure again = encodeDocument(document, staging, OverLongTexts::Shorten);
    EXPECT_EQ(recordOf(again.image, 1764).left(4), integerRecord(77));
    EXPECT_EQ(recordOf(again.image, 489 + 1).left(7), textRecord("New"));
}

TEST_F(LoadTest, AllSourcesRemovedShowsNoFrameAndOneOfZero)
{
    BibliographyDocument emptied;
    emptied.addSource(SourceKind::Newspaper);
    emptied.removeCurrent();  // count 0, current -1, shown as 0 as a save would store it
    ASSERT_EQ(emptied.currentPosition(), 0);
    ASSERT_TRUE(loadStructureImage(imageOf(emptied), document, staging));
    EXPECT_EQ(document.display(), (DocumentDisplay{std::nullopt, -1, 0, QStringLiteral("1 of 0")}));
    // Removing a source lowers the count but does not give its slot back, and the file keeps that
    // difference.
    EXPECT_EQ(document.usedSlots(SourceKind::Newspaper), 1);
}

}  // namespace
