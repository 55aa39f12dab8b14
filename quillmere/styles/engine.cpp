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
    const QString number = QStringLiteral("citation-number");
    return node.variable == number
           || std::any_of(node.conditions.begin(), node.conditions.end(),
                          [&](const Condition& c) { return c.values.contains(number); });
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

bool sortReadsCitationNumber(const Style& style)
{
    std::vector<bool> seen(style.macros.size(), false);
    for (const SortKey& key : style.bibliography.sort) {
        if (key.variable == u"citation-number")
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
    citeDependsOnPosition_ = citeDependsOnPosition(style_);
}

void Engine::setItems(std::vector<Item> items)
{
    items_.clear();
    unread_.clear();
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

void Engine::setCslItems(const QJsonArray& items)
{
    items_.clear();
    unread_.clear();
    ids_.clear();
    index_.clear();
    for (const QJsonValue& value : items) {
        QJsonObject object = value.toObject();
        const QString id = itemIdOf(object);
        if (const auto known = index_.constFind(id); known != index_.constEnd()) {
            unread_[size_t(*known)] = std::move(object);
            continue;
        }
        index_.insert(id, int(unread_.size()));
        ids_ << id;
        unread_.push_back(std::move(object));
    }
    items_.assign(unread_.size(), Item{});
    cited_ = false;
    prepared_ = false;
}

void Engine::readRegistered()
{
    if (unread_.empty())
        return;
    for (int i : registered_) {
        QJsonObject& object = unread_[size_t(i)];
        if (object.isEmpty())
            continue;
        items_[size_t(i)] = readItem(object);
        object = {};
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

std::vector<int> Engine::sortedBibliographyOrder(BibliographyKeys& known)
{
    std::vector<int> order = registered_;
    const std::vector<SortKey>& keys = style_.bibliography.sort;
    if (keys.empty())
        return order;
    known.values.resize(items_.size());
    // A key is rendered when a comparison first needs it: later keys only break ties.
    auto keyOf = [&](int i, size_t k) -> const SortValue& {
        std::vector<std::optional<SortValue>>& values = known.values[size_t(i)];
        if (values.empty())
            values.resize(keys.size());
        if (!values[k]) {
            CiteRef cite;
            cite.item = &items_[size_t(i)];
            cite.citationNumber = citationNumber_[size_t(i)];
            const Disambiguation dis = entryDisambiguation(dis_[size_t(i)]);
            values[k] = sortTextOf(bibRenderer_->sortKey(keys[k], cite, dis), known.texts);
        }
        return *values[k];
    };
    // Items that compare equal keep the order they were cited in, which makes the order total.
    std::vector<int> rank(items_.size(), -1);
    for (size_t k = 0; k < order.size(); ++k)
        rank[size_t(order[k])] = int(k);
    std::sort(order.begin(), order.end(), [&](int x, int y) {
        for (size_t k = 0; k < keys.size(); ++k)
            if (const int c = compareKey(keyOf(x, k), keyOf(y, k), keys[k]))
                return c < 0;
        return rank[size_t(x)] < rank[size_t(y)];
    });
    return order;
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
    for (size_t k = 0; k < registered_.size(); ++k)
        citationNumber_[size_t(registered_[k])] = int(k) + 1;
    BibliographyKeys keys;
    bibliographyOrder_ = sortedBibliographyOrder(keys);
    bool byNumber = false;
    for (const SortKey& key : style_.bibliography.sort)
        byNumber = byNumber || key.variable == u"citation-number";
    const std::vector<int> numbersSorted = citationNumber_;
    if (!byNumber)
        for (size_t k = 0; k < bibliographyOrder_.size(); ++k)
            citationNumber_[size_t(bibliographyOrder_[k])] = int(k) + 1;
    disambiguate();
    // Year suffixes can change the order of a bibliography sorted by them: the keys of the
    // items whose entries now read differently are rendered again.
    for (int i : registered_) {
        const Disambiguation& dis = dis_[size_t(i)];
        const bool renumbered =
            sortReadsCitationNumber_ && numbersSorted[size_t(i)] != citationNumber_[size_t(i)];
        if ((renumbered || dis.yearSuffix != 0 || dis.condition) && size_t(i) < keys.values.size())
            keys.values[size_t(i)].clear();
    }
    bibliographyOrder_ = sortedBibliographyOrder(keys);
    prepared_ = true;
}

QStringList Engine::bibliographyOrder()
{
    prepare();
    QStringList ids;
    for (int i : bibliographyOrder_)
        ids << items_[size_t(i)].id;
    return ids;
}

QStringList Engine::renderBibliography()
{
    prepare();
    QStringList out;
    if (!style_.bibliography.present)
        return out;
    const BibliographyOptions& o = style_.bibliographyOptions;
    const bool split = !o.format.secondFieldAlign.isEmpty();
    const bool substitute = o.subsequentAuthorSubstitute.has_value();
    const QString substitution = o.subsequentAuthorSubstitute.value_or(QString());
    const bool complete = o.substituteRule == SubstituteRule::CompleteAll
                          || o.substituteRule == SubstituteRule::CompleteEach;
    QString previousNames;
    for (int i : bibliographyOrder_) {
        CiteRef cite;
        cite.item = &items_[size_t(i)];
        cite.citationNumber = citationNumber_[size_t(i)];
        const Disambiguation dis = entryDisambiguation(dis_[size_t(i)]);
        auto render = [&] {
            if (!split)
                return bibRenderer_->renderEntry(cite, dis);
            auto [left, right] = bibRenderer_->renderSplit(cite, dis);
            return mark::wrap(style_.bibliography.layout.formatting.fontStyle,
                              mark::wrap(mark::LeftMarginOn, left)
                                  + mark::wrap(mark::RightInlineOn, right));
        };
        QString entry = render();
        if (substitute) {
            // An author just named is written as the substitute string. Partial rules differ
            // from complete ones only where some names repeat; a single repeated name is
            // replaced by all of them.
            const QString names = bibRenderer_->notedFirstNames();
            const bool single = !names.contains(u'\x1f') && !names.contains(QStringLiteral(", "));
            const bool repeated =
                !names.isEmpty() && names == previousNames && (complete || single);
            previousNames = names;
            if (repeated) {
                bibRenderer_->substituteFirstNames = &substitution;
                entry = mark::withoutEmptyPairs(render());
                bibRenderer_->substituteFirstNames = nullptr;
            }
        }
        out << entry;
    }
    return out;
}

}  // namespace quillmere::styles
