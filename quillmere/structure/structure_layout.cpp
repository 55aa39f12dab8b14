#include "structure_layout.h"

#include <algorithm>

namespace quillmere {
namespace {

// The order is the file's own, neither alphabetical nor the order on screen.
// clang-format off
constexpr FieldBlock kBlocks[] = {
    {1, u"BookAL"}, {1, u"BookAF"}, {1, u"BookPC"}, {1, u"BookPN"}, {1, u"BookPY"}, {1, u"BookT"},
    {2, u"WebAL"}, {2, u"WebAF"}, {2, u"WebRD"}, {2, u"WebRM"}, {2, u"WebRY"}, {2, u"WebT"},
    {2, u"WebTD"}, {2, u"WebTM"}, {2, u"WebTY"}, {2, u"WebURL"},
    {3, u"NewspaperAF"}, {3, u"NewspaperAL"}, {3, u"NewspaperAT"}, {3, u"NewspaperNT"},
    {3, u"NewspaperPC"}, {3, u"NewspaperPD"}, {3, u"NewspaperPM"}, {3, u"NewspaperPN"},
    {3, u"NewspaperPY"},
    {4, u"MagAF"}, {4, u"MagAL"}, {4, u"MagAT"}, {4, u"MagI"}, {4, u"MagMT"}, {4, u"MagP"},
    {4, u"MagPD"}, {4, u"MagPM"}, {4, u"MagPY"}, {4, u"MagV"},
    {5, u"EncyCDAL"}, {5, u"EncyCDAF"}, {5, u"EncyCDAT"}, {5, u"EncyCDEF"}, {5, u"EncyCDEN"},
    {5, u"EncyCDPN"}, {5, u"EncyCDPY"},
    {6, u"EncyAL"}, {6, u"EncyAF"}, {6, u"EncyAT"}, {6, u"EncyEN"}, {6, u"EncyP"},
    {6, u"EncyPC"}, {6, u"EncyPN"}, {6, u"EncyPP"}, {6, u"EncyPS"}, {6, u"EncyPY"},
    {6, u"EncyV"},
    {7, u"EPerAL"}, {7, u"EPerAF"}, {7, u"EPerAT"}, {7, u"EPerIN"}, {7, u"EPerPD"},
    {7, u"EPerPD"}, {7, u"EPerPM"}, {7, u"EPerPY"}, {7, u"EPerRD"}, {7, u"EPerRM"},
    {7, u"EPerRY"}, {7, u"EPerURL"}, {7, u"EPerVN"},
    {8, u"CDAL"}, {8, u"CDAF"}, {8, u"CDAT"}, {8, u"CDJT"}, {8, u"CDN"}, {8, u"CDPD"},
    {8, u"CDPM"}, {8, u"CDPY"}, {8, u"CDVN"},
    {9, u"IntD"}, {9, u"IntIF"}, {9, u"IntIL"}, {9, u"IntM"}, {9, u"IntY"}, {9, u"IntYF"},
    {9, u"IntYL"},
    {10, u"EmailAF"}, {10, u"EmailAL"}, {10, u"EmailD"}, {10, u"EmailM"}, {10, u"EmailRA"},
    {10, u"EmailRF"}, {10, u"EmailRL"}, {10, u"EmailY"},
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
