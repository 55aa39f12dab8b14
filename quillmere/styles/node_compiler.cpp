/*
 * Turns style elements into Node trees, with attribute words resolved to enums, flags and marked
 * text. Both compile overloads hand the element itself to nodeOf and then recurse into its
 * children, one pulling them from a reader, the other walking an XmlElement. Names are looked up
 * in the constant tables below, where a miss gives a default or, for an element, an error. The
 * first failure stays in error and ends the descent, so a caller has to check error before it uses
 * a tree. Macro numbers and first-call lines gather in the compiler, so trees compiled by one
 * instance share one numbering.
 */
#include "node_compiler.h"

#include "input_markup.h"
#include "xml_reader.h"

#include <QStringView>

#include <array>

namespace quillmere::styles {
namespace {

// What a name in a style stands for: an element, an attribute or one of an attribute's values.
template <typename Value>
struct Named {
    QStringView name;
    Value value;
};

// Names are few and short: a scan with the length compared first beats hashing each one.
template <typename Value, size_t N>
const Named<Value>* findRow(const Named<Value> (&rows)[N], QStringView name)
{
    for (const Named<Value>& row : rows)
        if (row.name.size() == name.size() && row.name == name)
            return &row;
    // Null rather than a default value: nodeOf has to tell an unknown element, which is an error,
    // from an unknown attribute, which it skips.
    return nullptr;
}

// The caller decides what an unlisted name means: an unknown form becomes Form::Other, an unknown
// text case TextCase::None.
template <typename Value, size_t N>
Value valueNamed(const Named<Value> (&rows)[N], QStringView name, Value unknown)
{
    const Named<Value>* row = findRow(rows, name);
    return row ? row->value : unknown;
}

// The elements a layout is built of.
constexpr Named<NodeKind> kElements[] = {
    {u"text", NodeKind::Text},
    {u"group", NodeKind::Group},
    {u"choose", NodeKind::Choose},
    {u"if", NodeKind::Branch},
    {u"else-if", NodeKind::Branch},
    {u"else", NodeKind::Branch},
    {u"names", NodeKind::Names},
    {u"name", NodeKind::Name},
    {u"label", NodeKind::Label},
    {u"date", NodeKind::Date},
    {u"date-part", NodeKind::DatePart},
    {u"number", NodeKind::Number},
    {u"name-part", NodeKind::NamePart},
    {u"et-al", NodeKind::EtAl},
    {u"substitute", NodeKind::Substitute},
    {u"layout", NodeKind::Layout},
};

// The attributes compiled into a node's fields; the rest are only kept.
enum class Attribute : std::uint8_t {
    // The order from here to Macro and Match is free, since these are told apart by name alone.
    // From Type on it is used in arithmetic by conditionOf.
    Prefix,
    Suffix,
    Delimiter,
    FontStyle,
    FontVariant,
    FontWeight,
    TextDecoration,
    VerticalAlign,
    Display,
    TextCase,
    Quotes,
    StripPeriods,
    Variable,
    Term,
    Value,
    Form,
    Plural,
    Name,
    Macro,
    Match,
    Type,  // the tests of a condition but `variable`, as Condition::Kind orders them
    IsNumeric,
    IsUncertainDate,
    Locator,
    Position,
    Disambiguate,
    // Has its own case in nodeOf: through the default case conditionOf would give 7, one past the
    // last slot of the tests array.
    Other,
};

constexpr Named<Attribute> kAttributes[] = {
    {u"prefix", Attribute::Prefix},
    {u"suffix", Attribute::Suffix},
    {u"delimiter", Attribute::Delimiter},
    {u"font-style", Attribute::FontStyle},
    {u"font-variant", Attribute::FontVariant},
    {u"font-weight", Attribute::FontWeight},
    {u"text-decoration", Attribute::TextDecoration},
    {u"vertical-align", Attribute::VerticalAlign},
    {u"display", Attribute::Display},
    {u"text-case", Attribute::TextCase},
    {u"quotes", Attribute::Quotes},
    {u"strip-periods", Attribute::StripPeriods},
    {u"variable", Attribute::Variable},
    {u"term", Attribute::Term},
    {u"value", Attribute::Value},
    {u"form", Attribute::Form},
    {u"plural", Attribute::Plural},
    {u"name", Attribute::Name},
    {u"macro", Attribute::Macro},
    {u"match", Attribute::Match},
    {u"type", Attribute::Type},
    {u"is-numeric", Attribute::IsNumeric},
    {u"is-uncertain-date", Attribute::IsUncertainDate},
    {u"locator", Attribute::Locator},
    {u"position", Attribute::Position},
    {u"disambiguate", Attribute::Disambiguate},
};

// A test's attribute gives its condition's kind; `variable` comes between the first two.
constexpr Condition::Kind conditionOf(Attribute test)
{
    // IsNumeric follows Type directly here, so n is 1 and the kind 2, which leaves 1 for the
    // variable test. Disambiguate gives n 5 and the kind 6.
    const int n = int(test) - int(Attribute::Type);
    return Condition::Kind(n == 0 ? 0 : n + 1);
}
// These check both ends and the gap only. Reordering the tests between IsNumeric and Disambiguate
// in one enum needs the same change in the other.
static_assert(conditionOf(Attribute::Type) == Condition::Type);
static_assert(conditionOf(Attribute::IsNumeric) == Condition::IsNumeric);
static_assert(conditionOf(Attribute::Disambiguate) == Condition::Disambiguate);

// Formatting attributes' values as the looks they give; a value not listed gives the look's
// first (inherited, or inline).
template <class Look, size_t N>
Look lookNamed(QStringView value, const Named<Look> (&names)[N])
{
    // Look{} is the enumerator valued zero, so reordering a look's enum changes what an unknown
    // word gives.
    return valueNamed(names, value, Look{});
}

// Both slanted styles give Italic, so they cannot be told apart once compiled.
constexpr Named<output::FontStyle> kFontStyles[] = {{u"italic", output::FontStyle::Italic},
                                                    {u"oblique", output::FontStyle::Italic},
                                                    {u"normal", output::FontStyle::Normal}};
constexpr Named<output::FontVariant> kFontVariants[] = {{u"small-caps",
                                                         output::FontVariant::SmallCaps},
                                                        {u"normal", output::FontVariant::Normal}};
constexpr Named<output::FontWeight> kFontWeights[] = {{u"bold", output::FontWeight::Bold},
                                                      {u"normal", output::FontWeight::Normal},
                                                      {u"light", output::FontWeight::Light}};
constexpr Named<output::Decoration> kDecorations[] = {{u"underline", output::Decoration::Underline},
                                                      {u"none", output::Decoration::None}};
constexpr Named<output::VerticalAlign> kVerticalAligns[] =
    {{u"sup", output::VerticalAlign::Superscript},
     {u"sub", output::VerticalAlign::Subscript},
     {u"baseline", output::VerticalAlign::Baseline}};
constexpr Named<output::Display> kDisplays[] = {{u"block", output::Display::Block},
                                                {u"left-margin", output::Display::LeftMargin},
                                                {u"right-inline", output::Display::RightInline},
                                                {u"indent", output::Display::Indent}};

constexpr Named<TextCase> kTextCases[] = {
    {u"lowercase", TextCase::Lowercase},
    {u"uppercase", TextCase::Uppercase},
    {u"capitalize-first", TextCase::CapitalizeFirst},
    {u"capitalize-all", TextCase::CapitalizeAll},
    {u"sentence", TextCase::Sentence},
    {u"title", TextCase::Title},
};

// A test's words. Most tests name one, which then shares the attribute's string.
QStringList wordsOf(const QString& value)
{
    // Runs of spaces give no empty words, and a value of spaces alone gives no words at all. An
    // empty value would come back as one empty word, but nodeOf drops empty attributes before they
    // can get here.
    if (!value.contains(u' '))
        return {value};
    return value.split(u' ', Qt::SkipEmptyParts);
}

// One table serves every element: a listed form is accepted wherever the attribute stands, whether
// it suits a term, a number or a name.
constexpr Named<Form> kForms[] = {
    {u"long", Form::Long},
    {u"short", Form::Short},
    {u"verb", Form::Verb},
    {u"verb-short", Form::VerbShort},
    {u"symbol", Form::Symbol},
    {u"numeric", Form::Numeric},
    {u"ordinal", Form::Ordinal},
    {u"long-ordinal", Form::LongOrdinal},
    {u"roman", Form::Roman},
    {u"text", Form::Text},
    {u"numeric-leading-zeros", Form::NumericLeadingZeros},
    {u"count", Form::Count},
};

constexpr Named<PositionTest> kPositions[] = {
    {u"first", PositionTest::First},        {u"subsequent", PositionTest::Subsequent},
    {u"ibid", PositionTest::Ibid},          {u"ibid-with-locator", PositionTest::IbidWithLocator},
    {u"near-note", PositionTest::NearNote},
};

// A test read into what its words name: variables, positions, the value asked for.
Condition readCondition(Condition::Kind kind, const QString& value)
{
    // Only the member that belongs to the kind is filled below, so the kind has to be looked at
    // before the rest.
    Condition c{kind, {}, {}, {}, false};
    const QStringList words = wordsOf(value);
    switch (kind) {
    case Condition::Type:
    case Condition::Locator:
        c.words = words;
        break;
    case Condition::Variable:
    case Condition::IsNumeric:
    case Condition::IsUncertainDate:
        for (const QString& w : words)
            c.variables.push_back(variableNamed(w));
        break;
    case Condition::Position:
        // An unknown word still takes a place, as PositionTest::None, so there are as many
        // positions as words.
        for (const QString& w : words)
            c.positions.push_back(valueNamed(kPositions, w, PositionTest::None));
        break;
    case Condition::Disambiguate:
        // Compares the whole value, not its words: anything but exactly "true" asks for false.
        c.disambiguate = value == u"true";
        break;
    }
    return c;
}

}  // namespace

// Only these five forms have a name of their own here; Ordinal, Roman, Other and the rest give
// "long". The strings are static, so the returned reference outlives the call, and the indices
// below must follow their order.
const QString& termFormName(Form form)
{
    static const QString names[] = {QStringLiteral("long"), QStringLiteral("short"),
                                    QStringLiteral("verb"), QStringLiteral("verb-short"),
                                    QStringLiteral("symbol")};
    switch (form) {
    case Form::Short:
        return names[1];
    case Form::Verb:
        return names[2];
    case Form::VerbShort:
        return names[3];
    case Form::Symbol:
        return names[4];
    default:
        return names[0];
    }
}

void NodeCompiler::fail(const QString& text, int line)
{
    // Callers keep unwinding after a failure, and a later one must not replace the text and line
    // recorded first.
    if (!error)
        error = CompileError{text, line};
}

int NodeCompiler::macroNumber(const QString& name)
{
    if (const auto it = macroNumbers_.constFind(name); it != macroNumbers_.constEnd())
        return *it;
    // The number is the index the name is about to get in names_, and its slot in calls_ as well.
    // Both vectors grow together here and nowhere else, which keeps every number valid for
    // macroName and firstCall. The first macro is 0, the next 1.
    const int number = int(names_.size());
    macroNumbers_.insert(name, number);
    names_.push_back(name);
    // 0 means not called yet; nodeOf puts in the line of the first call.
    calls_.push_back(0);
    return number;
}

// Fills in what a node takes from its own attributes and leaves the children to compile. The loop
// settles each attribute that stands alone; macro, match and the tests wait until after it, since
// they depend on the element or on each other and attributes may come in any order.
Node NodeCompiler::nodeOf(const QString& name, const Attributes& attributes, int line)
{
    Node node;
    node.line = line;
    const Named<NodeKind>* element = findRow(kElements, name);
    if (!element) {
        // The node goes back with nothing but its line set, and error tells compile not to read
        // the children.
        fail(QStringLiteral("unknown element <%1>").arg(name), line);
        return node;
    }
    node.kind = element->value;
    const bool branch = node.kind == NodeKind::Branch;
    // Three elements share the Branch kind; this flag is what sets else apart afterwards.
    node.isElse = branch && name == u"else";
    QString macro, match;
    std::array<QString, 7> tests;  // by Condition::Kind
    for (const auto& [key, value] : attributes) {
        const Named<Attribute>* row = findRow(kAttributes, key);
        // An empty value counts as an absent attribute: an empty is-numeric adds no test and an
        // empty form leaves the default. The switch after the loop asks attributes directly and so
        // still sees the empty ones.
        if (!row || value.isEmpty())
            continue;
        const Attribute attribute = row->value;
        switch (attribute) {
        case Attribute::Prefix:
            // Affixes and values may carry markup; they are marked once, here.
            node.prefix = markAffix(value);
            break;
        case Attribute::Suffix:
            node.suffix = markAffix(value);
            break;
        case Attribute::Delimiter:
            node.delimiter = value;
            break;
        case Attribute::FontStyle:
            node.formatting.fontStyle = lookNamed(value, kFontStyles);
            break;
        case Attribute::FontVariant:
            node.formatting.fontVariant = lookNamed(value, kFontVariants);
            break;
        case Attribute::FontWeight:
            node.formatting.fontWeight = lookNamed(value, kFontWeights);
            break;
        case Attribute::TextDecoration:
            node.formatting.textDecoration = lookNamed(value, kDecorations);
            break;
        case Attribute::VerticalAlign:
            node.formatting.verticalAlign = lookNamed(value, kVerticalAligns);
            break;
        case Attribute::Display:
            node.display = lookNamed(value, kDisplays);
            break;
        case Attribute::TextCase:
            node.textCase = valueNamed(kTextCases, value, TextCase::None);
            break;
        case Attribute::Quotes:
            node.quotes = value == u"true";
            break;
        case Attribute::StripPeriods:
            node.stripPeriods = value == u"true";
            break;
        case Attribute::Variable:
            if (node.kind == NodeKind::Names) {
                for (const QString& word : value.split(u' ', Qt::SkipEmptyParts))
                    node.nameVariables.push_back(variableNamed(word));
            } else {
                // With several words in a condition this looks the whole string up as one name;
                // the copy kept in tests is the one readCondition splits.
                node.variable = variableNamed(value);
            }
            // On if and else-if it is a test as well.
            tests[size_t(Condition::Variable)] = value;
            break;
        case Attribute::Term:
            node.term = value;
            break;
        case Attribute::Value:
            if (node.kind != NodeKind::DatePart)
                node.value = markInput(value);
            break;
        case Attribute::Name:
            // Any name but year and month gives Day. On a name-part the same attribute is read
            // after the loop instead.
            if (node.kind == NodeKind::DatePart)
                node.datePart = value == u"year"    ? DatePartName::Year
                                : value == u"month" ? DatePartName::Month
                                                    : DatePartName::Day;
            break;
        case Attribute::Form:
            node.form = valueNamed(kForms, value, Form::Other);
            break;
        case Attribute::Plural:
            // The word is kept beside the flag, so that two rules which both give false can still
            // be told apart.
            node.pluralRule = value;
            node.plural = value == u"true" || value == u"always";
            break;
        case Attribute::Macro:
            macro = value;
            break;
        case Attribute::Match:
            match = value;
            break;
        case Attribute::Other:
            break;
        default:  // the tests of a condition
            // Stored for whichever element carries the attribute, but only a branch turns the
            // slots into conditions; on any other element the value is dropped.
            tests[size_t(conditionOf(attribute))] = value;
            break;
        }
    }
    node.hasAffixes = !node.prefix.isEmpty() || !node.suffix.isEmpty();
    switch (node.kind) {
    case NodeKind::Name:
        // Held by a pointer to const, so copies of the node share one set of name attributes.
        node.nameAttributes = std::make_shared<const NameAttributes>(nameAttributesOf(attributes));
        break;
    case NodeKind::NamePart:
        node.givenPart = attributes.value(u"name") == u"given";
        break;
    case NodeKind::Names:
        // Records that the attribute is there, not what it holds: an empty delimiter gives true
        // with an empty node.delimiter, which differs from no delimiter at all.
        node.hasDelimiter = attributes.contains(u"delimiter");
        break;
    case NodeKind::DatePart:
        // Without the attribute the node keeps the range delimiter it was made with; an empty one
        // replaces it.
        if (attributes.contains(u"range-delimiter"))
            node.rangeDelimiter = attributes.value(u"range-delimiter");
        break;
    case NodeKind::Date: {
        // Anything but these two values leaves the date at its full depth, Day.
        const QString parts = attributes.value(u"date-parts");
        node.deepestPart = parts == u"year"         ? DatePartName::Year
                           : parts == u"year-month" ? DatePartName::Month
                                                    : DatePartName::Day;
        break;
    }
    default:
        break;
    }
    if (node.kind == NodeKind::Text && !macro.isEmpty()) {
        node.macro = macroNumber(macro);
        int& call = calls_[size_t(node.macro)];
        if (call == 0)
            call = line;
    }
    if (branch) {
        // Going by kind fixes the order of the conditions whatever the order of the attributes:
        // type, then variable, then the others.
        for (size_t kind = 0; kind < tests.size(); ++kind)
            if (!tests[kind].isEmpty())
                node.conditions.push_back(readCondition(Condition::Kind(kind), tests[kind]));
        // A missing or unknown match means that all conditions must hold.
        node.match = match == u"any" ? Match::Any : match == u"none" ? Match::None : Match::All;
        // An if whose only test is empty fails here too, since the loop skipped that attribute. An
        // else needs no condition.
        if (!node.isElse && node.conditions.empty())
            fail(QStringLiteral("<%1> without a condition").arg(name), line);
    }
    return node;
}

Node NodeCompiler::compile(XmlReader& xml)
{
    // Name, attributes and line belong to the start tag, so they are taken before compileChildren
    // moves the reader on.
    Node node = nodeOf(xml.name(), xml.takeAttributes(), xml.line());
    // After a failure the element is not read to its end. The reader is left inside it, so the
    // caller has to stop reading too.
    if (!error)
        compileChildren(xml, node);
    return node;
}

void NodeCompiler::compileChildren(XmlReader& xml, Node& parent)
{
    // compile consumes each child together with its end tag, so an end tag seen in this loop is
    // the parent's own. The loop ends only there, on an error or on Invalid, so the reader has to
    // report input that breaks off as Invalid.
    for (;;) {
        const XmlReader::Token token = xml.next();
        if (token == XmlReader::StartElement) {
            // Most parents have a few children: growing one by one would move them twice.
            if (parent.children.empty())
                parent.children.reserve(4);
            parent.children.push_back(compile(xml));
            if (error)
                return;
        } else if (token == XmlReader::EndElement) {
            return;
        } else if (token == XmlReader::Invalid) {
            fail(QStringLiteral("not XML: ") + xml.error(), xml.line());
            return;
        }
        // Character data inside a layout means nothing.
    }
}

Node NodeCompiler::compile(const XmlElement& element)
{
    Node node = nodeOf(element.name, element.attributes, element.line);
    node.children.reserve(element.children.size());
    for (const XmlElement& child : element.children) {
        // Checked before each child, so that a failure in this element or in an earlier child
        // stops the walk.
        if (error)
            break;
        node.children.push_back(compile(child));
    }
    return node;
}

}  // namespace quillmere::styles
