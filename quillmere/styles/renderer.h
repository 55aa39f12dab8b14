#pragma once

#include "cite.h"
#include "locale.h"
#include "names.h"
#include "style.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

namespace quillmere::styles {

// Whether text is a literal word, its length compared first: the renderer tests attribute
// values and variable names against words at every node.
template <std::size_t N>
bool sameText(QStringView text, const char16_t (&literal)[N])
{
    return text.size() == qsizetype(N - 1) && text == QStringView(literal, qsizetype(N - 1));
}

// A name a cite shows: its variable and its place in that variable's list.
struct ShownName {
    QString variable;
    int index = 0;
};

// What one rendering is asked for beyond the cite itself; it holds for that call only.
struct RenderRequest {
    // Skips the first names element: cites grouped under one author, or suppress-author.
    bool skipFirstNames = false;
    // Written instead of the first names element's names: subsequent-author-substitute.
    const QString* firstNamesSubstitute = nullptr;
    // Where set, written instead of each of the first names element's first so many names
    // only, for the rules that substitute name by name.
    int namesSubstituted = 0;
    // A cite that opens a citation or follows a full stop: a term it starts with is
    // capitalised.
    bool capitalizeLeadingTerm = false;
    // Where set, each name written is noted here.
    std::vector<ShownName>* shownNames = nullptr;
};

// Renders one cite or bibliography entry of one item through a section's layout into an
// output tree: the tree itself for the citations the engine joins from cites, marked text
// (see markup.h) for entries, plain text for comparing. A renderer is cheap: the engine makes
// one per section and reuses it.
class Renderer {
public:
    Renderer(const Style& style, const Locale& locale, const Section& section, bool bibliography);

    QString renderEntry(const CiteRef& cite, const Disambiguation& dis,
                        const RenderRequest& request = {});
    // For second-field-align: the entry with the layout's first rendered child in the left
    // margin and the rest inline beside it, both in the layout's font style.
    QString renderAlignedEntry(const CiteRef& cite, const Disambiguation& dis,
                               const RenderRequest& request = {});
    // The layout without its affixes and delimiter as plain text, as disambiguation compares
    // cites.
    QString renderBody(const CiteRef& cite, const Disambiguation& dis,
                       const RenderRequest& request = {});
    // The same as a tree, for citations joined from several bodies.
    output::Group renderBodyTree(const CiteRef& cite, const Disambiguation& dis,
                                 const RenderRequest& request = {});
    // Text joined from several bodies, in the layout's affixes and formatting.
    output::Group inLayout(output::Group body)
    {
        return decorate(section_.layout, std::move(body));
    }
    // A sort key: the variable's or macro's value, with names in sort order and dates and
    // numbers made to compare as text.
    QString sortKey(const SortKey& key, const CiteRef& cite, const Disambiguation& dis);
    // The names of the first names element the layout renders, without their labels, for
    // subsequent-author-substitute and for grouping cites by author.
    QString firstNames(const CiteRef& cite, const Disambiguation& dis,
                       const RenderRequest& request = {});
    // The same, of the rendering just done.
    const QString& notedFirstNames() const { return firstNamesText_; }
    // Each name of them apart, as plain text.
    const QStringList& notedFirstNameList() const { return firstNameList_; }
    // How many cites or entries, and how many sort keys, this renderer has rendered.
    long long layoutsRendered() const { return layoutsRendered_; }
    long long sortKeysRendered() const { return sortKeysRendered_; }

private:
    void begin(const CiteRef& cite, const Disambiguation& dis, const RenderRequest& request);
    // Renderers for each kind of node, shared by the files that implement them. They build
    // output-tree fragments; names are still put together as marked text (markup.h), read
    // into the tree where their element ends, and decorated through it part by part.
    output::Group render(const Node& node);
    output::Group renderChildren(const Node& node, const QString& delimiter);
    output::Group decorate(const Node& node, output::Group content, bool applyCase = true,
                           bool withAffixes = true);
    QString decorate(const Node& node, const QString& marked, bool applyCase = true,
                     bool withAffixes = true);
    QString variableText(const VariableRef& variable, Form form);
    QString term(const QString& name, Form form, bool plural);
    const QString& rangeDelimiter() const { return rangeDelimiter_; }
    output::Group renderText(const Node& node);
    output::Group renderNumber(const Node& node);
    output::Group renderLabel(const Node& node);
    // Whether a locator opens with a label of its own, as in "vol. 1, fol. 186".
    bool startsWithLocatorTerm(const QString& locator) const;
    output::Group renderDate(const Node& node);
    output::Group renderNames(const Node& node, const Node* inheritFrom = nullptr);
    output::Group renderGroup(const Node& node);
    output::Group renderChoose(const Node& node);
    bool test(const Node& branch);
    // Whether the cite has a value for the variable, as a variable test asks.
    bool hasValue(const VariableRef& variable) const;
    bool locatorIs(const QString& label) const;
    bool positionIs(PositionTest test) const;
    bool isNumericValue(const VariableRef& variable);
    // A number variable's text: the cite's locator, or the item's field.
    QString rawValue(const VariableRef& variable) const;
    const NameOptions& nameOptions(const Node* nameNode);

    // Counters for the rule that a group whose variables are all empty vanishes.
    int variableCalls = 0;
    int variableHits = 0;

    const Style& style_;
    const Locale& locale_;
    const Section& section_;
    const bool bibliography_;
    // Read once: every page number asks for them.
    const QString pageRangeFormat_;
    QString rangeDelimiter_;
    bool english_ = true;
    const CiteRef* cite_ = nullptr;
    const Disambiguation* dis_ = nullptr;
    const Item* item_ = nullptr;
    bool sortMode_ = false;
    const NamesCut* sortNamesCut_ = nullptr;
    bool firstNamesOnly_ = false;  // stop at the first names element
    QString firstNamesText_;
    QStringList firstNameList_;
    bool firstNamesNoted_ = false;  // firstNamesText_ holds this rendering's first names
    bool firstNamesDone_ = false;
    void noteFirstNames(const QString& names, QStringList each = {})
    {
        if (!firstNamesNoted_) {
            firstNamesText_ = names;
            firstNameList_ = std::move(each);
        }
        firstNamesNoted_ = true;
    }
    // Variables a substitute used up: a few at most, so a list searched in turn.
    std::vector<VariableRef> suppressed_;
    bool isSuppressed(const VariableRef& variable) const
    {
        return std::any_of(suppressed_.begin(), suppressed_.end(),
                           [&](const VariableRef& v) { return v.sameAs(variable); });
    }
    void suppress(const VariableRef& variable)
    {
        if (!isSuppressed(variable))
            suppressed_.push_back(variable);
    }
    std::vector<VariableRef>* renderedVariables_ = nullptr;
    // Inside a substitute, a variable once rendered is used up for the rest of the entry.
    int substituting_ = 0;
    void noteRendered(const VariableRef& variable)
    {
        if (renderedVariables_)
            renderedVariables_->push_back(variable);
        if (substituting_ > 0)
            suppress(variable);
    }
    // The delimiter of the group, layout or macro whose children are being rendered.
    const QString* enclosingDelimiter_ = nullptr;
    int depth_ = 0;
    long long layoutsRendered_ = 0;
    long long sortKeysRendered_ = 0;
    int nodesRendered_ = 0;
    bool yearSuffixDone_ = false;
    bool anyOutput_ = false;
    QHash<QString, QString> terms_;
    // Name options by name element, whether the cite is a subsequent one, and sort overrides.
    struct NameOptionsKey {
        const Node* name;
        bool subsequent;
        const NamesCut* sort;
        bool operator==(const NameOptionsKey&) const = default;
    };
    struct NameOptionsHash {
        size_t operator()(const NameOptionsKey& k) const
        {
            return std::hash<const void*>()(k.name) ^ (std::hash<const void*>()(k.sort) << 1)
                   ^ size_t(k.subsequent);
        }
    };
    std::unordered_map<NameOptionsKey, NameOptions, NameOptionsHash> nameOptions_;
    NameOptions resolveNameOptions(const Node* nameNode) const;
    QString initials(const QString& given, const NameOptions& o);
    // One name, written as the options and disambiguation say.
    QString formatName(const PersonName& n, const NameOptions& o, bool inverted, int givenLevel);
    RenderRequest request_;
    // The date parts a date element shows once the locale's format and its overrides meet.
    std::unordered_map<const Node*, std::vector<Node>> dateParts_;
    const std::vector<Node>& datePartsOf(const Node& date);
    output::Group renderDatePart(const Node& part, const std::array<int, 3>& ymd, int season);
};

}  // namespace quillmere::styles
