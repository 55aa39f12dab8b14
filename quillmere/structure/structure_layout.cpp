#include "structure_layout.h"

#include <algorithm>

namespace quillmere {
namespace {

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
// clang-format on

static_assert(std::size(kBlocks) == kFieldBlockCount);
static_assert(fieldRecord(kFieldBlockCount, 0) == kFirstUnusedRecord);

}  // namespace

std::span<const FieldBlock> fieldBlocks() { return kBlocks; }

std::optional<FieldRecordPlace> fieldAtRecord(int record)
{
    if (record < kFirstFieldRecord || record >= kFirstUnusedRecord)
        return std::nullopt;
    const int offset = record - kFirstFieldRecord;
    return FieldRecordPlace{offset / kSlotsPerKind, offset % kSlotsPerKind};
}

void StagingArray::takeRecords(const std::vector<StructureValue>& records)
{
    std::copy_n(records.begin(), kRecordCount, m_values.begin());
}

}  // namespace quillmere
