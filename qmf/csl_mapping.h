#pragma once

#include <QStringView>

#include <span>

// How the fields of each kind of source travel as CSL-JSON, the interchange format of
// reference managers. One table, read by both export and import.
namespace qmf {

enum class CslShape {
    Text,      // one field as a string variable
    Name,      // a name variable: family from the first field, given from the second
    Date,      // a date variable: year, month and day fields (month and day may be absent)
    Place,     // publisher-place from a city field and a state field, "City, ST"
    Pages,     // a page field; the second field is the "More Than One Page" check box
    Fixed,     // a constant value that marks the kind, no field at all
};

struct CslVariable {
    QStringView variable;   // the CSL variable name
    CslShape shape;
    QStringView first;      // field code (or the constant, for Fixed)
    QStringView second = {};
    QStringView third = {};
};

struct CslKind {
    int kind;               // SourceKind code
    QStringView type;       // CSL item type
    std::span<const CslVariable> variables;
};

// The ten kinds in kind order.
std::span<const CslKind> cslKinds();
// The entry of one kind; null outside 1..10.
const CslKind* cslKind(int kindCode);

// A CSL type that other programs use for what one of our types means (a blog post is a web
// page to us); the type itself when it has no other name.
QStringView canonicalCslType(QStringView type);

}  // namespace qmf
