#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quillmere {

// What can be wrong with one record of a structure file, for a reader that refuses it.
enum class StructureFault {
    FileEndsEarly,  // the file ends before this record's value does
    UnknownTag,  // a tag other than 0, 2 and 8
    TextTooLong,  // a text length over 124
    NotANumber,  // a text where a number belongs that spells none
    NumberOutOfRange,  // a number outside -32768..32767 after rounding
    CheckBoxOutOfRange,  // a check box state other than 0, 1 and 2
    CurrentOutOfRange,  // a current position that names no position in use
    CountOutOfRange,  // a source count outside 0..150
    UsedSlotsOutOfRange,  // a used-slot counter outside 0..15
    KindOutOfRange,  // a kind code outside 0..10
    SlotOutOfRange,  // a slot number outside 0..14 for a position with a source
};

struct StructureProblem {
    int record = 0;
    StructureFault fault = StructureFault::FileEndsEarly;

    friend bool operator==(const StructureProblem&, const StructureProblem&) = default;
};

using StructureProblems = QList<StructureProblem>;

// Why a file was refused, in words for a person, one sentence a problem: "not a Quillmere
// structure file (record 12 holds an unknown value type)". qmf check and the window's load
// both say it this way.
QStringList describeStructureProblems(const StructureProblems& problems);

}  // namespace quillmere
