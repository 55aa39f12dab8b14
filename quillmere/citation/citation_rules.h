#pragma once

#include "citation_line.h"

#include "quillmere/document/source_catalogue.h"

#include <QStringView>

#include <span>

// The reference style of the ten kinds, one rule a kind: the line and the search text are each
// a row of segments run together in order.
namespace quillmere {

struct CitationSegment {
    enum class Type { Literal, Field, PagePrefix };

    Type type;
    QStringView text = {};  // the literal
    FieldRef field = {SourceKind::Book, 0};  // the text field, or the page prefix's check box
    QStringView clear = {};  // page prefix while the check box is clear
    QStringView ticked = {};  // page prefix while it is ticked or greyed
};

struct CitationRule {
    SourceKind kind;
    std::span<const CitationSegment> line;
    std::span<const CitationSegment> search;
    RunStyle runStyle;
};

const CitationRule& citationRule(SourceKind kind);

}  // namespace quillmere
