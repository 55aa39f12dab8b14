#include "engine.h"

#include "input_markup.h"
#include "joining.h"
#include "markup.h"
#include "numbers.h"

#include <algorithm>
#include <numeric>

namespace quillmere::styles {
namespace {

// Whether rendering a node can read the citation number, through the macros it calls; each
// macro is looked at once.
bool readsCitationNumber(const Style& style, const Node& node, std::vector<bool>& seen)
{
    const QString number = QStringLiteral("citation-number");
    if (node.variable == number)
        return true;
    for (const Condition& c : node.conditions)
        if (c.values.contains(number))
            return true;
    if (node.macro >= 0 && size_t(node.macro) < style.macros.size() && !seen[size_t(node.macro)]) {
        seen[size_t(node.macro)] = true;
        if (readsCitationNumber(style, style.macros[size_t(node.macro)].layout, seen))
            return true;
    }
    for (const Node& c : node.children)
        if (readsCitationNumber(style, c, seen))
            return true;
    return false;
}

bool sortReadsCitationNumber(const Style& style)
{
    std::vector<bool> seen(style.macros.size(), false);
    for (const SortKey& key : style.bibliography.sort) {
        if (key.variable == u"citation-number")
            return true;
        if (key.macro >= 0 && size_t(key.macro) < style.macros.size()
            && readsCitationNumber(style, style.macros[size_t(key.macro)].layout, seen))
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
}

void Engine::setItems(std::vector<Item> items)
{
    items_ = std::move(items);
    index_.clear();
    for (int i = 0; i < int(items_.size()); ++i)
        index_.insert(items_[size_t(i)].id, i);
    cited_ = false;
    prepared_ = false;
    citeCache_.assign(items_.size(), {});
    entryCache_.assign(items_.size(), {});
    lastCite_.assign(items_.size(), {});
    sortKeyCache_.assign(items_.size(), {});
    lastSortKeys_.assign(items_.size(), {});
    itemVersions_.assign(items_.size(), 0);
    groupOutcomes_.clear();
    nameKeys_.assign(items_.size(), {});
    people_ = {};
}

void Engine::forget(size_t item)
{
    citeCache_[item].clear();
    entryCache_[item].clear();
    lastCite_[item] = {};
    sortKeyCache_[item].clear();
    lastSortKeys_[item] = {};
    ++itemVersions_[item];
    if (people_.built && people_.counted[item])
        countPeople(item, -1);
    nameKeys_[item].clear();
}

namespace {

// Digits written straight into a key: state keys are built for every item on every update.
char16_t* writeNumber(char16_t* to, int number)
{
    unsigned value = unsigned(number);
    if (number < 0) {
        *to++ = u'-';
        value = 0u - value;
    }
    return writeDigits(to, value);
}

bool anyLevel(const std::vector<int>& levels)
{
    return std::any_of(levels.begin(), levels.end(), [](int level) { return level != 0; });
}

}  // namespace

QString Engine::stateKey(const Disambiguation& dis, int citationNumber)
{
    constexpr qsizetype kNumberRoom = 11;
    qsizetype room = 3 * kNumberRoom + 3;
    for (const auto& [variable, levels] : dis.givenLevels)
        if (anyLevel(levels))
            room += 1 + variable.size() + qsizetype(levels.size());
    QString key(room, Qt::Uninitialized);
    char16_t* const start = reinterpret_cast<char16_t*>(key.data());
    char16_t* to = writeNumber(start, citationNumber);
    *to++ = u':';
    to = writeNumber(to, dis.extraNames);
    *to++ = char16_t(u'a' + dis.globalGivenLevel);
    *to++ = dis.condition ? u'c' : u'-';
    to = writeNumber(to, dis.yearSuffix);
    for (const auto& [variable, levels] : dis.givenLevels) {
        if (!anyLevel(levels))
            continue;
        *to++ = u'|';
        to = std::copy(variable.utf16(), variable.utf16() + variable.size(), to);
        for (int level : levels)
            *to++ = char16_t(u'0' + level);
    }
    key.truncate(to - start);
    return key;
}

void Engine::updateItem(const Item& item)
{
    const auto it = index_.constFind(item.id);
    if (it == index_.constEnd())
        return;
    forget(size_t(*it));
    items_[size_t(*it)] = item;
    prepared_ = false;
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

BibliographyFormat Engine::bibliographyFormat() const
{
    const Options& o = style_.bibliography.options;
    BibliographyFormat f;
    f.hangingIndent = o.value(QStringLiteral("hanging-indent")) == u"true";
    f.secondFieldAlign = o.value(QStringLiteral("second-field-align"));
    f.lineSpacing = std::max(1, o.value(QStringLiteral("line-spacing")).toInt());
    f.entrySpacing =
        std::max(0, o.value(QStringLiteral("entry-spacing"), QStringLiteral("1")).toInt());
    return f;
}

std::shared_ptr<const SortText> Engine::sortTextOf(const QString& rendered)
{
    if (rendered.isEmpty())
        return nullptr;
    // Many items share a key's text (an author, a year, nothing): one text serves them.
    return sortTexts_.get(rendered, [&] { return SortText::of(rendered); });
}

Engine::SortValues Engine::sortValues(const QStringList& keys)
{
    SortValues values;
    values.reserve(size_t(keys.size()));
    for (const QString& key : keys)
        values.push_back(sortTextOf(key));
    return values;
}

int Engine::compareKey(const std::shared_ptr<const SortText>& a,
                       const std::shared_ptr<const SortText>& b, const SortKey& key)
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
    // Names are added and given names spelt out in citations only.
    Disambiguation dis;
    dis.yearSuffix = cited.yearSuffix;
    dis.condition = cited.condition;
    return dis;
}

std::vector<int> Engine::sortedBibliographyOrder()
{
    std::vector<int> order = registered_;
    const std::vector<SortKey>& keys = style_.bibliography.sort;
    if (keys.empty())
        return order;
    // Entries sort by what they show: added names and fuller given names belong to citations
    // only, so an item keeps its keys when only those change. Numbers change as the order is
    // found; keys that never read them stay.
    for (int i : order) {
        const Disambiguation& dis = dis_[size_t(i)];
        const int number = sortReadsCitationNumber_ ? citationNumber_[size_t(i)] : 0;
        LastSortKeys& last = lastSortKeys_[size_t(i)];
        if (last.valid && last.yearSuffix == dis.yearSuffix && last.condition == dis.condition
            && last.citationNumber == number)
            continue;
        const QString state = stateKey(entryDisambiguation(dis), number);
        StateCache<ItemSortKeys>& cache = sortKeyCache_[size_t(i)];
        ItemSortKeys* found = cache.find(state);
        if (!found)
            found = &cache.insert(state,
                                  {SortValues(keys.size()), std::vector<bool>(keys.size(), false)});
        last = {true, dis.yearSuffix, dis.condition, number, found};
    }
    // A key is rendered when a comparison first needs it: later keys only break ties.
    auto keyOf = [&](int i, size_t k) -> const std::shared_ptr<const SortText>& {
        ItemSortKeys& known = *lastSortKeys_[size_t(i)].keys;
        if (!known.rendered[k]) {
            CiteRef cite;
            cite.item = &items_[size_t(i)];
            cite.citationNumber = citationNumber_[size_t(i)];
            const Disambiguation dis = entryDisambiguation(dis_[size_t(i)]);
            known.values[k] = sortTextOf(bibRenderer_->sortKey(keys[k], cite, dis));
            known.rendered[k] = true;
        }
        return known.values[k];
    };
    // Items that compare equal keep the order they were cited in, which makes the order total.
    std::vector<int> rank(items_.size(), -1);
    for (size_t k = 0; k < order.size(); ++k)
        rank[size_t(order[k])] = int(k);
    auto before = [&](int x, int y) {
        for (size_t k = 0; k < keys.size(); ++k)
            if (const int c = compareKey(keyOf(x, k), keyOf(y, k), keys[k]))
                return c < 0;
        return rank[size_t(x)] < rank[size_t(y)];
    };
    // After an edit the last order mostly still holds: checking it takes one comparison an item.
    const std::vector<int>& last = bibliographyOrder_;
    const bool sameItems =
        last.size() == order.size() && std::all_of(last.begin(), last.end(), [&](int i) {
            return i >= 0 && size_t(i) < rank.size() && rank[size_t(i)] >= 0;
        });
    if (sameItems && std::is_sorted(last.begin(), last.end(), before))
        return last;
    std::sort(order.begin(), order.end(), before);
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
    dis_.assign(items_.size(), Disambiguation{});
    citationNumber_.assign(items_.size(), 0);
    for (size_t k = 0; k < registered_.size(); ++k)
        citationNumber_[size_t(registered_[k])] = int(k) + 1;
    bibliographyOrder_ = sortedBibliographyOrder();
    bool byNumber = false;
    for (const SortKey& key : style_.bibliography.sort)
        byNumber = byNumber || key.variable == u"citation-number";
    if (!byNumber)
        for (size_t k = 0; k < bibliographyOrder_.size(); ++k)
            citationNumber_[size_t(bibliographyOrder_[k])] = int(k) + 1;
    disambiguate();
    // Year suffixes can change the order of a bibliography sorted by them.
    bibliographyOrder_ = sortedBibliographyOrder();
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
    const Options& o = style_.bibliography.options;
    const bool split = !o.value(QStringLiteral("second-field-align")).isEmpty();
    const bool substitute = o.contains(QStringLiteral("subsequent-author-substitute"));
    const QString substitution = markInput(o.value(QStringLiteral("subsequent-author-substitute")));
    const QString rule = o.value(QStringLiteral("subsequent-author-substitute-rule"),
                                 QStringLiteral("complete-all"));
    QString previousNames;
    for (int i : bibliographyOrder_) {
        CiteRef cite;
        cite.item = &items_[size_t(i)];
        cite.citationNumber = citationNumber_[size_t(i)];
        const Disambiguation dis = entryDisambiguation(dis_[size_t(i)]);
        // An author just named is written as the substitute string.
        bool repeated = false;
        QString state = stateKey(dis, cite.citationNumber);
        if (substitute) {
            const QString namesKey = u'N' + state;
            StateCache<QString>& cached = entryCache_[size_t(i)];
            const QString* found = cached.find(namesKey);
            if (!found)
                found = &cached.insert(namesKey, bibRenderer_->firstNames(cite, dis));
            const QString names = *found;
            // Partial rules differ from complete ones only where some names repeat; a single
            // repeated name is replaced by all of them.
            const bool single = !names.contains(u'\x1f') && !names.contains(QStringLiteral(", "));
            repeated = !names.isEmpty() && names == previousNames
                       && (rule.startsWith(u"complete") || single);
            previousNames = names;
        }
        if (repeated)
            state += u'S';
        StateCache<QString>& cache = entryCache_[size_t(i)];
        if (const QString* it = cache.find(state)) {
            out << *it;
            continue;
        }
        bibRenderer_->substituteFirstNames = repeated ? &substitution : nullptr;
        QString entry;
        if (split) {
            auto [left, right] = bibRenderer_->renderSplit(cite, dis);
            entry = mark::wrap(mark::LeftMarginOn, left) + mark::wrap(mark::RightInlineOn, right);
            const Node& layout = style_.bibliography.layout;
            entry = mark::wrap(layout.formatting.fontStyle, entry);
        } else {
            entry = bibRenderer_->renderEntry(cite, dis);
        }
        bibRenderer_->substituteFirstNames = nullptr;
        if (repeated)
            entry = mark::withoutEmptyPairs(entry);
        cache.insert(state, entry);
        out << entry;
    }
    return out;
}

}  // namespace quillmere::styles
