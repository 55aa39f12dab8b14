#pragma once

#include "name_attributes.h"
#include "output_tree.h"
#include "variables.h"
#include "xml_tree.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// A style compiled once into a tree of nodes: every attribute the renderer looks at is read
// here, so rendering never goes back to the XML.
namespace quillmere::styles {

enum class NodeKind : std::uint8_t {
    Text,
    Number,
    Label,
    Date,
    DatePart,
    Names,
    Name,
    NamePart,
    EtAl,
    Substitute,
    Group,
    Choose,
    Branch,
    Layout,
    Sort,
    Key,
};

enum class TextCase : std::uint8_t {
    None,
    Lowercase,
    Uppercase,
    CapitalizeFirst,
    CapitalizeAll,
    Sentence,
    Title,
};

// An element's formatting attributes; those not given are inherited.
struct Formatting {
    output::FontStyle fontStyle = output::FontStyle::Inherit;
    output::FontVariant fontVariant = output::FontVariant::Inherit;
    output::FontWeight fontWeight = output::FontWeight::Inherit;
    output::Decoration textDecoration = output::Decoration::Inherit;
    output::VerticalAlign verticalAlign = output::VerticalAlign::Inherit;
    bool any() const
    {
        return fontStyle != output::FontStyle::Inherit
               || fontVariant != output::FontVariant::Inherit
               || fontWeight != output::FontWeight::Inherit
               || textDecoration != output::Decoration::Inherit
               || verticalAlign != output::VerticalAlign::Inherit;
    }
};

enum class Match : std::uint8_t { All, Any, None };

// The form attribute of any element, read once. Terms and labels take Long to Symbol, numbers
// Numeric to Roman, dates Text or Numeric, date parts Long, Short, Numeric to Ordinal.
enum class Form : std::uint8_t {
    None,  // not given
    Long,
    Short,
    Verb,
    VerbShort,
    Symbol,
    Numeric,
    Ordinal,
    LongOrdinal,
    Roman,
    Text,
    NumericLeadingZeros,
    Count,
    Other,  // a value no element takes
};

// The name of a term form as locales write it; a form no term takes is the long one.
const QString& termFormName(Form form);

// Which part a cs:date-part is, in the order dates compare them.
enum class DatePartName : std::uint8_t { Year, Month, Day };

// What a position test asks of a cite.
enum class PositionTest : std::uint8_t { First, Subsequent, Ibid, IbidWithLocator, NearNote, None };

// One test of an if or else-if, with the words of its attribute read into what they name.
struct Condition {
    enum Kind : std::uint8_t {
        Type,
        Variable,
        IsNumeric,
        IsUncertainDate,
        Locator,
        Position,
        Disambiguate
    } kind;
    QStringList words;  // Type: item types; Locator: locator labels
    std::vector<VariableRef> variables;  // Variable, IsNumeric, IsUncertainDate
    std::vector<PositionTest> positions;
    bool disambiguate = false;  // the value a Disambiguate test asks for
};

struct Node {
    NodeKind kind = NodeKind::Text;
    QString prefix, suffix, delimiter;  // prefix and suffix marked (see markup.h)
    Formatting formatting;
    output::Display display = output::Display::Inline;
    TextCase textCase = TextCase::None;
    bool quotes = false;
    bool stripPeriods = false;
    bool hasAffixes = false;

    // Text: one of these is set
    VariableRef variable;  // also Number, Label, Date
    std::vector<VariableRef> nameVariables;  // Names, as listed
    QString term, value;  // value marked
    Form form = Form::None;
    DatePartName datePart = DatePartName::Day;
    int macro = -1;  // index into Style::macros
    bool plural = false;  // term plural="true"; Label's plural="always"
    QString pluralRule;  // Label: contextual, always, never

    // Branch
    bool isElse = false;
    Match match = Match::All;
    std::vector<Condition> conditions;

    // Name: its attributes, read once; NamePart: which part it styles.
    std::shared_ptr<const NameAttributes> nameAttributes;
    bool givenPart = false;
    // Names: whether it gives a delimiter of its own between its lists.
    bool hasDelimiter = false;
    // DatePart: the range delimiter it gives; Date: the parts a localized date shows.
    std::optional<QString> rangeDelimiter;
    DatePartName deepestPart = DatePartName::Day;

    int line = 0;
    std::vector<Node> children;
};

struct Macro {
    QString name;
    Node layout;  // a Group without affixes holding the macro's body
};

// Attributes that cite and bibliography inherit from the style and give to their names.
using Options = QHash<QString, QString>;

struct SortKey {
    VariableRef variable;
    int macro = -1;
    bool descending = false;
    NamesCut namesCut;
};

struct Section {
    bool present = false;
    Options options;  // the element's attributes with the style's
    InheritedNames names;  // what the options say of names, read
    Node layout;
    std::vector<SortKey> sort;
};

}  // namespace quillmere::styles
