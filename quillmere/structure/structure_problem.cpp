#include "structure_problem.h"

#include <iterator>

namespace quillmere {
namespace {

// In the order of StructureFault.
constexpr QStringView kFaultTexts[] = {
    u"the file ends before the record's value",
    u"type tag other than 0, 2 and 8",
    u"text length over 124 bytes",
    u"text where a number belongs",
    u"number outside -32768..32767",
    u"check box state other than 0, 1 and 2",
    u"current position outside the positions in use",
    u"source count outside 0..150",
    u"used-slot counter outside 0..15",
    u"kind code outside 0..10",
    u"slot number outside 0..14",
};
static_assert(std::size(kFaultTexts) == std::size_t(StructureFault::SlotOutOfRange) + 1);

}  // namespace

QString describeStructureProblem(const StructureProblem& problem)
{
    return QStringLiteral("record %1: %2")
        .arg(problem.record)
        .arg(kFaultTexts[std::size_t(problem.fault)]);
}

}  // namespace quillmere
