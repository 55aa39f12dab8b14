#include "engine.h"

#include "markup.h"

#include <algorithm>
#include <numeric>

namespace quillmere::styles {
namespace {

// Whether rendering a node reaches one that passes `test`, through the macros it calls; each
// macro is looked at once.
template <typename Test>
bool reaches(const Style& style, const Node& node, const Test& test, std::vector<bool>& seen)
{
    if (test(node))
        return true;
    if (node.macro >= 0 && size_t(node.macro) < style.macros.size() && !seen[size_t(node.macro)]) {
        seen[size_t(node.macro)] = true;
        if (reaches(style, style.macros[size_t(node.macro)].layout, test, seen))
            return true;
    }
    for (const Node& c : node.children)
        if (reaches(style, c, test, seen))
            return true;
    return false;
}

bool readsCitationNumber(const Node& node)
{
    return node.variable == Variable::CitationNumber
           || std::any_of(node.conditions.begin(), node.conditions.end(), [](const Condition& c) {
                  return std::any_of(c.variables.begin(), c.variables.end(),
                                     [](const VariableRef& v) {
                                         return v == Variable::CitationNumber;
                                     });
              });
}

bool testsPosition(const Node& node)
{
    return std::any_of(node.conditions.begin(), node.conditions.end(),
                       [](const Condition& c) { return c.kind == Condition::Position; });
}

bool citeDependsOnPosition(const Style& style)
{
    if (style.citationOptions.etAlSubsequent)
        return true;
    std::vector<bool> seen(style.macros.size(), false);
    return reaches(style, style.citation.layout, testsPosition, seen);
}

// Whether any part of the style writes or tests the citation number.
bool writesCitationNumber(const Style& style)
{
    std::vector<bool> seen(style.macros.size(), false);
    for (const Section* section : {&style.citation, &style.bibliography})
        if (reaches(style, section->layout, readsCitationNumber, seen))
            return true;
    return false;
}

bool writesCitationNumber(const Style& style, const Node& layout)
{
    std::vector<bool> seen(style.macros.size(), false);
    return reaches(style, layout, readsCitationNumber, seen);
}

bool testsDisambiguate(const Node& node)
{
    return std::any_of(node.conditions.begin(), node.conditions.end(),
                       [](const Condition& c) { return c.kind == Condition::Disambiguate; });
}

bool sortReadsCitationNumber(const Style& style)
{
    std::vector<bool> seen(style.macros.size(), false);
    for (const SortKey& key : style.bibliography.sort) {
        if (key.variable == Variable::CitationNumber)
            return true;
        if (key.macro >= 0 && size_t(key.macro) < style.macros.size()
            && reaches(style, style.macros[size_t(key.macro)].layout, readsCitationNumber, seen))
            return true;
    }
    return false;
}

}  // namespace

Engine::Engine(const Style& style, Locale locale)
    : style_(style)
    , locale_(std::move(locale))
{
    citeRenderer_ = std::make_unique<Renderer>(style_, locale_, style_.citation, false);
    bibRenderer_ = std::make_unique<Renderer>(style_, locale_, style_.bibliography, true);
    sortReadsCitationNumber_ = sortReadsCitationNumber(style_);
    readsCitationNumber_ = sortReadsCitationNumber_ || writesCitationNumber(style_);
    for (const SortKey& key : style_.bibliography.sort)
        sortsByCitationNumber_ = sortsByCitationNumber_ || key.variable == Variable::CitationNumber;
    citeDependsOnPosition_ = citeDependsOnPosition(style_);
    entriesNumbered_ = writesCitationNumber(style_, style_.bibliography.layout);
    std::vector<bool> seen(style_.macros.size(), false);
    entryShowsDisambiguation_ =
        style_.citationOptions.addYearSuffix || style_.citationOptions.addGivenName
        || reaches(style_, style_.bibliography.layout, testsDisambiguate, seen);
}

void Engine::setItems(std::vector<Item> items)
{
    items_.clear();
    unread_ = {};
    ids_.clear();
    index_.clear();
    // An id given twice is one item, as the later one has it, where the first one stood.
    for (Item& item : items) {
        if (const auto known = index_.constFind(item.id); known != index_.constEnd()) {
            items_[size_t(*known)] = std::move(item);
            continue;
        }
        index_.insert(item.id, int(items_.size()));
        ids_ << item.id;
        items_.push_back(std::move(item));
    }
    cited_ = false;
    prepared_ = false;
}

void Engine::setCslItems(CslItems items)
{
    items_.clear();
    ids_.clear();
    index_.clear();
    unread_ = std::move(items);
    std::vector<CslItems::Entry> entries = std::exchange(unread_.items, {});
    for (CslItems::Entry& entry : entries) {
        if (const auto known = index_.constFind(entry.id); known != index_.constEnd()) {
            unread_.items[size_t(*known)] = std::move(entry);
            continue;
        }
        index_.insert(entry.id, int(unread_.items.size()));
        ids_ << entry.id;
        unread_.items.push_back(std::move(entry));
    }
    items_.assign(unread_.items.size(), Item{});
    cited_ = false;
    prepared_ = false;
}

void Engine::readRegistered()
{
    if (unread_.items.empty())
        return;
    for (int i : registered_) {
        CslItems::Entry& entry = unread_.items[size_t(i)];
        if (entry.size == 0)
            continue;
        items_[size_t(i)] = readItem(unread_.object(entry));
        entry.size = 0;
    }
}

Quotes Engine::quotes() const
{
    Quotes q;
    auto take = [&](const char16_t* name, QString& into) {
        const QString t = locale_.text(QString::fromUtf16(name));
        if (!t.isEmpty())
            into = t;
    };
    take(u"open-quote", q.open);
    take(u"close-quote", q.close);
    take(u"open-inner-quote", q.innerOpen);
    take(u"close-inner-quote", q.innerClose);
    return q;
}

BibliographyFormat Engine::bibliographyFormat() const { return style_.bibliographyOptions.format; }

Engine::SortValue Engine::sortTextOf(const QString& rendered, QHash<QString, SortValue>& texts)
{
    if (rendered.isEmpty())
        return nullptr;
    // Many items share a key's text: one text, collated once, serves them.
    auto it = texts.constFind(rendered);
    if (it == texts.constEnd())
        it = texts.insert(rendered, SortText::of(rendered));
    return *it;
}

int Engine::compareKey(const SortValue& a, const SortValue& b, const SortKey& key)
{
    if (bool(a) != bool(b))
        return a ? -1 : 1;  // what has no value sorts last either way
    if (!a)
        return 0;
    const int c = a->compare(*b);
    return key.descending ? -c : c;
}

int Engine::compareKeys(const SortValues& a, const SortValues& b, const std::vector<SortKey>& keys)
{
    for (size_t k = 0; k < a.size() && k < b.size(); ++k)
        if (const int c = compareKey(a[k], b[k], keys[k]))
            return c;
    return 0;
}

Disambiguation Engine::entryDisambiguation(const Disambiguation& cited)
{
    // A given name a cite spells out to be told apart is spelt out in its entry too, so that
    // the reader finds "Jane Doe 2000" under "Doe, Jane".
    Disambiguation dis;
    dis.yearSuffix = cited.yearSuffix;
    dis.condition = cited.condition;
    for (const auto& [variable, levels] : cited.givenLevels) {
        std::vector<int> full(levels.size(), 0);
        bool any = false;
        for (size_t k = 0; k < levels.size(); ++k)
            if (levels[k] >= kMaxGivenLevel) {
                full[k] = kMaxGivenLevel;
                any = true;
            }
        if (any)
            dis.givenLevels.emplace(variable, std::move(full));
    }
    return dis;
}

void Engine::sortAsBibliography(std::vector<int>& order)
{
    const std::vector<SortKey>& keys = style_.bibliography.sort;
    if (keys.empty() || order.size() < 2)
        return;
    sortKeys_.values.resize(items_.size());
    // A key is rendered when a comparison first needs it: later keys only break ties. Given
    // names written out to tell cites apart are no key, as names added for it are not.
    auto keyOf = [&](int i, size_t k) -> const SortValue& {
        std::vector<std::optional<SortValue>>& values = sortKeys_.values[size_t(i)];
        if (values.empty())
            values.resize(keys.size());
        if (!values[k]) {
            CiteRef cite;
            cite.item = &items_[size_t(i)];
            cite.citationNumber = citationNumber_[size_t(i)];
            Disambiguation dis;
            dis.yearSuffix = dis_[size_t(i)].yearSuffix;
            dis.condition = dis_[size_t(i)].condition;
            values[k] = sortTextOf(bibRenderer_->sortKey(keys[k], cite, dis), sortKeys_.texts);
        }
        return *values[k];
    };
    // Items that compare equal keep the order they were cited in, which makes the order total.
    std::sort(order.begin(), order.end(), [&](int x, int y) {
        for (size_t k = 0; k < keys.size(); ++k)
            if (const int c = compareKey(keyOf(x, k), keyOf(y, k), keys[k]))
                return c < 0;
        return citedRank_[size_t(x)] < citedRank_[size_t(y)];
    });
}

void Engine::prepare()
{
    if (prepared_)
        return;
    if (!cited_) {
        registered_.resize(items_.size());
        std::iota(registered_.begin(), registered_.end(), 0);
    }
    readRegistered();
    dis_.assign(items_.size(), Disambiguation{});
    citationNumber_.assign(items_.size(), 0);
    citedRank_.assign(items_.size(), -1);
    for (size_t k = 0; k < registered_.size(); ++k) {
        citationNumber_[size_t(registered_[k])] = int(k) + 1;
        citedRank_[size_t(registered_[k])] = int(k);
    }
    sortKeys_ = {};
    bibliographyOrder_.clear();
    ordered_ = false;
    // Numbers follow the bibliography's order, which is then needed before disambiguation; a
    // style that writes no number sorts only what it lists, and year suffixes the cites that
    // take them.
    if (readsCitationNumber_ && !sortsByCitationNumber_) {
        std::vector<int> order = registered_;
        sortAsBibliography(order);
        for (size_t k = 0; k < order.size(); ++k)
            citationNumber_[size_t(order[k])] = int(k) + 1;
    }
    numbersBeforeDisambiguation_ = citationNumber_;
    disambiguate();
    prepared_ = true;
}

const std::vector<int>& Engine::orderedBibliography()
{
    prepare();
    if (ordered_)
        return bibliographyOrder_;
    // What disambiguation wrote can change the order of a bibliography sorted by it: the keys of
    // the items whose entries now read differently are rendered again.
    for (int i : registered_) {
        const bool renumbered =
            sortReadsCitationNumber_
            && numbersBeforeDisambiguation_[size_t(i)] != citationNumber_[size_t(i)];
        if ((renumbered || dis_[size_t(i)].yearSuffix != 0 || dis_[size_t(i)].condition)
            && size_t(i) < sortKeys_.values.size())
            sortKeys_.values[size_t(i)].clear();
    }
    bibliographyOrder_ = registered_;
    sortAsBibliography(bibliographyOrder_);
    ordered_ = true;
    return bibliographyOrder_;
}

QStringList Engine::bibliographyOrder()
{
    QStringList ids;
    for (int i : orderedBibliography())
        ids << items_[size_t(i)].id;
    return ids;
}

QStringList Engine::renderBibliography()
{
    const std::vector<int>& order = orderedBibliography();
    QStringList out;
    if (!style_.bibliography.present)
        return out;
    const BibliographyOptions& o = style_.bibliographyOptions;
    const bool split = !o.format.secondFieldAlign.isEmpty();
    const bool substitute = o.subsequentAuthorSubstitute.has_value();
    const QString substitution = o.subsequentAuthorSubstitute.value_or(QString());
    QString previousNames;
    QStringList previousEach;
    for (int i : order) {
        CiteRef cite;
        cite.item = &items_[size_t(i)];
        cite.citationNumber = citationNumber_[size_t(i)];
        const Disambiguation dis = entryDisambiguation(dis_[size_t(i)]);
        auto render = [&](const RenderRequest& request) {
            return split ? bibRenderer_->renderAlignedEntry(cite, dis, request)
                         : bibRenderer_->renderEntry(cite, dis, request);
        };
        QString entry = render({});
        if (substitute) {
            const QString names = bibRenderer_->notedFirstNames();
            const QStringList each = bibRenderer_->notedFirstNameList();
            RenderRequest substituted;
            substituted.firstNamesSubstitute = &substitution;
            // An author just named is written as the substitute: the whole list where every
            // name repeats, or, by the rules that go name by name, each name that repeats from
            // the first on. What stands in for names (a title) repeats whole or not at all.
            qsizetype same = 0;
            while (same < each.size() && same < previousEach.size()
                   && each.at(same) == previousEach.at(same))
                ++same;
            const bool whole = !names.isEmpty() && names == previousNames;
            bool repeated = false;
            if (each.isEmpty() || o.substituteRule == SubstituteRule::CompleteAll) {
                repeated = whole;
            } else if (o.substituteRule == SubstituteRule::CompleteEach) {
                repeated = whole;
                substituted.namesSubstituted = int(each.size());
            } else if (same > 0) {
                repeated = true;
                substituted.namesSubstituted =
                    o.substituteRule == SubstituteRule::PartialFirst ? 1 : int(same);
            }
            previousNames = names;
            previousEach = each;
            if (repeated)
                entry = mark::withoutEmptyPairs(render(substituted));
        }
        // An entry must show something, or the reader would not know one is missing; in a
        // numbered list it keeps its number.
        if (mark::plain(entry).trimmed().isEmpty())
            entry = (entriesNumbered_ ? QString::number(cite.citationNumber) + QStringLiteral(". ")
                                      : QString())
                    + QString::fromUtf16(kNoPrintedForm);
        out << entry;
    }
    return out;
}

}  // namespace quillmere::styles
