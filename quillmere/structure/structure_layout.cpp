/*
 * Fixes at compile time which field each block of 15 records belongs to, and turns a record number
 * back into a field and slot. Two tables carry the order: the main blocks and the extension's
 * blocks behind the marker record. The static assertions tie their lengths to the record numbers
 * in the header, and fieldAtRecord inverts the header's fieldRecord and extensionFieldRecord by
 * division. An entry's index is its block number, so moving one changes where its field is stored
 * in files.
 */
#include "structure_layout.h"

#include <algorithm>

namespace quillmere {
namespace {

// Being consteval, the lookup runs while compiling, so a name that gives no constant result stops
// the build.
consteval FieldBlock block(QStringView controlName) { return {fieldRef(controlName)}; }

// The order is the file's own, neither alphabetical nor the order on screen.
// clang-format off
constexpr FieldBlock kBlocks[] = {
    block(u"BookAL"), block(u"BookAF"), block(u"BookPC"), block(u"BookPN"), block(u"BookPY"),
    block(u"BookT"),
    block(u"WebAL"), block(u"WebAF"), block(u"WebRD"), block(u"WebRM"), block(u"WebRY"),
    block(u"WebT"), block(u"WebTD"), block(u"WebTM"), block(u"WebTY"), block(u"WebURL"),
    block(u"NewspaperAF"), block(u"NewspaperAL"), block(u"NewspaperAT"), block(u"NewspaperNT"),
    block(u"NewspaperPC"), block(u"NewspaperPD"), block(u"NewspaperPM"), block(u"NewspaperPN"),
    block(u"NewspaperPY"),
    block(u"MagAF"), block(u"MagAL"), block(u"MagAT"), block(u"MagI"), block(u"MagMT"),
    block(u"MagP"), block(u"MagPD"), block(u"MagPM"), block(u"MagPY"), block(u"MagV"),
    block(u"EncyCDAL"), block(u"EncyCDAF"), block(u"EncyCDAT"), block(u"EncyCDEF"),
    block(u"EncyCDEN"), block(u"EncyCDPN"), block(u"EncyCDPY"),
    block(u"EncyAL"), block(u"EncyAF"), block(u"EncyAT"), block(u"EncyEN"), block(u"EncyP"),
    block(u"EncyPC"), block(u"EncyPN"), block(u"EncyPP"), block(u"EncyPS"), block(u"EncyPY"),
    block(u"EncyV"),
    block(u"EPerAL"), block(u"EPerAF"), block(u"EPerAT"), block(u"EPerIN"), block(u"EPerPD"),
    block(u"EPerPD"), block(u"EPerPM"), block(u"EPerPY"), block(u"EPerRD"), block(u"EPerRM"),
    block(u"EPerRY"), block(u"EPerURL"), block(u"EPerVN"),
    block(u"CDAL"), block(u"CDAF"), block(u"CDAT"), block(u"CDJT"), block(u"CDN"), block(u"CDPD"),
    block(u"CDPM"), block(u"CDPY"), block(u"CDVN"),
    block(u"IntD"), block(u"IntIF"), block(u"IntIL"), block(u"IntM"), block(u"IntY"),
    block(u"IntYF"), block(u"IntYL"),
    block(u"EmailAF"), block(u"EmailAL"), block(u"EmailD"), block(u"EmailM"), block(u"EmailRA"),
    block(u"EmailRF"), block(u"EmailRL"), block(u"EmailY"),
};

// The fields the blocks above leave out, kept after the extension's marker record.
constexpr FieldBlock kExtensionBlocks[] = {
    block(u"EPerPT"), block(u"EPerPN"), block(u"CDPN"),
};
// clang-format on

static_assert(std::size(kBlocks) == kFieldBlockCount);
// The block after the last would start at 414 + 15 * 90 = 1764, so the blocks end right before the
// marker record.
static_assert(fieldRecord(kFieldBlockCount, 0) == kFirstSpareRecord);
static_assert(std::size(kExtensionBlocks) == kExtensionBlockCount);
// 1765 + 15 * 3 = 1810, one past the last extension record.
static_assert(kExtensionEnd == 1810);
constexpr bool hasBlock(FieldRef field)
{
    return std::any_of(std::begin(kBlocks), std::end(kBlocks),
                       [&](FieldBlock b) { return b.field == field; });
}
// A field in both tables would have two places in the file, one of them outside the extension's
// checksum.
static_assert(std::none_of(std::begin(kExtensionBlocks), std::end(kExtensionBlocks),
                           [](FieldBlock b) { return hasBlock(b.field); }),
              "an extension block holds a field that already has a block");

}  // namespace

std::span<const FieldBlock> fieldBlocks() { return kBlocks; }

std::span<const FieldBlock> extensionBlocks() { return kExtensionBlocks; }

std::optional<FieldRecordPlace> fieldAtRecord(int record)
{
    auto placeIn = [record](std::span<const FieldBlock> blocks, int first) {
        const int offset = record - first;
        // Record 430 has offset 16: block 1, slot 1, so the second slot of BookAF.
        return FieldRecordPlace{blocks[std::size_t(offset / kSlotsPerKind)].field,
                                offset % kSlotsPerKind};
    };
    // The bounds keep the offset from going negative or past the table.
    if (record >= kFirstFieldRecord && record < kFirstSpareRecord)
        return placeIn(kBlocks, kFirstFieldRecord);
    // Starts at 1765, so marker record 1764 falls through to nullopt.
    if (record >= kFirstExtensionFieldRecord && record < kExtensionEnd)
        return placeIn(kExtensionBlocks, kFirstExtensionFieldRecord);
    return std::nullopt;
}

}  // namespace quillmere
