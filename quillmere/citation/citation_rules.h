#pragma once

#include "citation_line.h"

#include <QStringView>

#include <span>

// The reference style of the ten kinds, one rule a kind: the line and the search text are each
// a row of segments run together in order.
namespace quillmere {

struct CitationSegment {
    enum class Type { Literal, Field, PagePrefix };

    Type type;
    QStringView text;     // the literal; the field's control name; the check box's control name
    QStringView clear;    // page prefix while the check box is clear
    QStringView ticked;   // page prefix while it is ticked or greyed
};

struct CitationRule {
    int kind;
    std::span<const CitationSegment> line;
    std::span<const CitationSegment> search;
    RunStyle runStyle;
};

// The rule of kind `kindCode`; null outside 1..10.
const CitationRule* citationRule(int kindCode);

}  // namespace quillmere
