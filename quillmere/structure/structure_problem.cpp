#include "structure_problem.h"

#include <iterator>

namespace quillmere {
namespace {

// In the order of StructureFault; %1 is the record. Each says first what the file is to a
// person who only knows it would not load, then where it went wrong.
constexpr QStringView kFaultTexts[] = {
    u"not a whole Quillmere structure file (it ends in record %1 of 2000)",
    u"not a Quillmere structure file (record %1 holds an unknown value type)",
    u"not a Quillmere structure file (record %1 claims a text longer than a record holds)",
    u"a damaged structure file (record %1 holds words where a number belongs)",
    u"a damaged structure file (record %1 holds a number too large or too small to keep)",
    u"a damaged structure file (record %1 holds a check box that is neither ticked, clear "
    u"nor greyed)",
    u"a damaged structure file (record %1 makes a source current that is not in the list)",
    u"a damaged structure file (record %1 counts fewer than none or more than 150 sources)",
    u"a damaged structure file (record %1 counts fewer than none or more than 15 sources of "
    u"one kind)",
    u"a damaged structure file (record %1 names a kind of source that does not exist)",
    u"a damaged structure file (record %1 names a source beyond the 15 of its kind)",
};
static_assert(std::size(kFaultTexts) == std::size_t(StructureFault::SlotOutOfRange) + 1);

}  // namespace

QStringList describeStructureProblems(const StructureProblems& problems)
{
    QStringList sentences;
    for (const StructureProblem& problem : problems)
        sentences.append(kFaultTexts[std::size_t(problem.fault)].toString().arg(problem.record));
    return sentences;
}

}  // namespace quillmere
