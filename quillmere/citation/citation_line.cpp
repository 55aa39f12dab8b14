#include "citation_line.h"

#include "citation_rules.h"

#include "quillmere/document/source_slot.h"

namespace quillmere {
namespace {

QString joinSegments(std::span<const CitationSegment> segments, const SourceSlot& slot)
{
    QString result;
    for (const CitationSegment& segment : segments) {
        switch (segment.type) {
        case CitationSegment::Type::Literal:
            result += segment.text;
            break;
        case CitationSegment::Type::Field:
            result += slot.text(segment.field);
            break;
        case CitationSegment::Type::PagePrefix:
            // A greyed box (2, which a loaded file can hold) reads as ticked.
            result += slot.checkState(segment.field) != 0 ? segment.ticked : segment.clear;
            break;
        }
    }
    return result;
}

}  // namespace

CitationLine formatCitation(const SourceSlot& slot)
{
    const CitationRule& rule = citationRule(slot.kind());
    return CitationLine{joinSegments(rule.line, slot), joinSegments(rule.search, slot),
                        rule.runStyle};
}

std::optional<StyledRun> findStyledRun(const CitationLine& line)
{
    if (line.runStyle == RunStyle::Plain || line.searchText.isEmpty())
        return std::nullopt;
    // Qt compares by Unicode simple case folding, one code point for one: that covers every
    // letter of Windows-1252 (Š/š, Œ/œ, Ÿ/ÿ, À..Þ/à..þ) and beyond it Greek, Cyrillic and the
    // rest, and keeps the match exactly as long as the search text. Multi-letter foldings
    // (ß against "SS") are not matched.
    const qsizetype start = line.text.indexOf(line.searchText, 0, Qt::CaseInsensitive);
    if (start < 0)
        return std::nullopt;
    return StyledRun{start, line.searchText.size(), line.runStyle};
}

}  // namespace quillmere
