#pragma once

#include "quillmere/document/source_catalogue.h"

#include <QStringView>

#include <optional>
#include <span>

// How the fields of each kind of source travel as CSL-JSON, the item format of reference
// managers and of the style engine. One table, read by export and import alike.
namespace quillmere {

enum class CslShape {
    Text,  // one field as a string variable
    Name,  // a name variable: family from the first field, given from the second
    Date,  // a date variable: year, month and day fields (month and day may be absent)
    Place,  // publisher-place from a city field and a state field, "City, ST"
    Pages,  // a page field; the second field is the "More Than One Page" check box
    Fixed,  // a constant value that marks the kind, no field at all
    DoiOrUrl,  // one field for the DOI where the item has one, else its URL
};

struct CslVariable {
    QStringView variable;  // the CSL variable name
    CslShape shape;
    std::optional<FieldRef> first = {};
    std::optional<FieldRef> second = {};
    std::optional<FieldRef> third = {};
    QStringView constant = {};  // Fixed only
};

struct CslKind {
    SourceKind kind;
    QStringView type;  // CSL item type
    std::span<const CslVariable> variables;
};

// The ten kinds in kind order.
std::span<const CslKind> cslKinds();
// Any kind's, the kind of every other type included: its type is the one a new source of it
// takes when nothing else is said.
const CslKind& cslKind(SourceKind kind);

// A CSL type that other programs use for what one of our types means (a blog post is a web
// page to us); the type itself when it has no other name.
QStringView canonicalCslType(QStringView type);

}  // namespace quillmere
