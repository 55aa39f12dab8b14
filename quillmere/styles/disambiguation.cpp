#include "engine.h"

#include "names.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace quillmere::styles {
namespace {

// The same person however the given names are spaced: "J. J." and "J.J.".
QString personKey(const PersonName& n)
{
    QString given = n.given;
    given.removeIf([](QChar c) { return c == u' ' || c == u'.'; });
    return n.family + u'\x1f' + given + u'\x1f' + n.literal;
}

QString familyKey(const PersonName& n)
{
    return n.nonDroppingParticle + u' ' + n.family + n.literal;
}

// Every part a name is written with: names alike in all of them are the same name.
std::array<const QString*, 6> partsOf(const PersonName& n)
{
    return {&n.family,           &n.given, &n.literal, &n.nonDroppingParticle,
            &n.droppingParticle, &n.suffix};
}

bool samePerson(const PersonName& a, const PersonName& b)
{
    const auto x = partsOf(a), y = partsOf(b);
    return std::equal(x.begin(), x.end(), y.begin(),
                      [](const QString* p, const QString* q) { return *p == *q; });
}

// Every name of an item, each part apart: items with the same have cites that no number of
// names or fullness of given names sets apart.
QString allNamesKey(const Item& item)
{
    QString key;
    for (const auto& [variable, names] : item.names) {
        key += variable;
        for (const PersonName& n : names)
            for (const QString* part : partsOf(n))
                key += u'\x1f' + *part;
        key += u'\x1e';
    }
    return key;
}

// The longest of an item's name lists: names added past it change nothing.
int mostNamesOf(const Item& item)
{
    int most = 0;
    for (const auto& [variable, names] : item.names)
        most = std::max(most, int(names.size()));
    return most;
}

const PersonName* nameAt(const Item& item, const QString& variable, int k)
{
    const auto it = item.names.find(variable);
    return it != item.names.end() && size_t(k) < it->second.size() ? &it->second[size_t(k)]
                                                                   : nullptr;
}

// How many different people share a key.
int sharers(const QHash<QString, QSet<QString>>& people, const QString& key)
{
    const auto it = people.constFind(key);
    return it == people.constEnd() ? 0 : int(it->size());
}

}  // namespace

// Each item's cite as disambiguation compares them, in plain text. The steps try states and go
// back to earlier ones, so within one pass each item keeps the last few it was rendered in.
class Engine::CiteTexts {
public:
    explicit CiteTexts(Engine& engine, Position position = Position::First)
        : engine_(engine)
        , position_(position)
        , known_(engine.items_.size())
    {
    }

    QString of(int i)
    {
        const Disambiguation& dis = engine_.dis_[size_t(i)];
        std::vector<std::pair<Disambiguation, QString>>& states = known_[size_t(i)];
        for (const auto& [state, text] : states)
            if (state == dis)
                return text;
        if (states.size() >= kStatesKept)
            states.erase(states.begin());
        CiteRef cite;
        cite.item = &engine_.items_[size_t(i)];
        cite.citationNumber = engine_.citationNumber_[size_t(i)];
        cite.position = position_;
        // The names a cite shows are those it shows as the style has it, before any step.
        RenderRequest request;
        if (states.empty() && dis == Disambiguation{})
            request.shownNames = &shownNames_[i];
        states.emplace_back(dis, engine_.citeRenderer_->renderBody(cite, dis, request));
        return states.back().second;
    }

    // The names item i's cite shows before disambiguation: variable and place in the list.
    const std::vector<ShownName>& shownNames(int i)
    {
        of(i);
        return shownNames_[i];
    }

    // The groups of two or more members whose cites read the same, in the same order every
    // run whatever the hash.
    std::vector<std::vector<int>> collisions(const std::vector<int>& members)
    {
        QHash<QString, std::vector<int>> byText;
        byText.reserve(qsizetype(members.size()));
        for (int i : members)
            byText[of(i)].push_back(i);
        std::vector<std::vector<int>> groups;
        for (auto it = byText.begin(); it != byText.end(); ++it)
            if (it->size() > 1)
                groups.push_back(std::move(*it));
        std::sort(groups.begin(), groups.end());
        return groups;
    }

    // The members whose cite reads as another member's does.
    std::vector<int> colliding(const std::vector<int>& group)
    {
        QHash<QString, int> counts;
        std::vector<QString> rendered;
        for (int i : group) {
            rendered.push_back(of(i));
            ++counts[rendered.back()];
        }
        std::vector<int> out;
        for (size_t g = 0; g < group.size(); ++g)
            if (counts.value(rendered[g]) > 1)
                out.push_back(group[g]);
        return out;
    }

    int distinct(const std::vector<int>& group)
    {
        QSet<QString> texts;
        for (int i : group)
            texts.insert(of(i));
        return int(texts.size());
    }

private:
    static constexpr size_t kStatesKept = 8;
    Engine& engine_;
    const Position position_;
    std::vector<std::vector<std::pair<Disambiguation, QString>>> known_;
    QHash<int, std::vector<ShownName>> shownNames_;
};

void Engine::disambiguate()
{
    // A bibliography alone is disambiguated only for what its entries show.
    if (!cited_ && !entryShowsDisambiguation_)
        return;
    const CitationOptions& o = style_.citationOptions;
    // The "with-initials" rules never spell a given name out.
    const int givenCap = o.onlyInitials() ? 1 : kMaxGivenLevel;
    CiteTexts texts(*this);
    if (o.addGivenName && o.givenNameRule != GivenNameRule::ByCite)
        expandNamesEverywhere(o.primaryNameOnly(), givenCap, texts);

    std::vector<int> ambiguous;
    for (const std::vector<int>& group : texts.collisions(registered_)) {
        if (o.addNames)
            addNames(group, texts, o.addGivenName);
        if (o.addGivenName)
            addGivenNames(group, texts, givenCap, o.primaryNameOnly());
        if (texts.distinct(group) < int(group.size()))
            ambiguous.insert(ambiguous.end(), group.begin(), group.end());
    }
    const std::vector<int> remaining = renderDisambiguateBranch(ambiguous, texts);
    if (o.addYearSuffix)
        addYearSuffixes(remaining, texts);
    if (citeDependsOnPosition_)
        setApartLaterCites(o.addYearSuffix);
}

// Where later cites of an item are shorter than its first ("Doe; Doe"), those that read the
// same take the style's disambiguate branch if it tells them apart, else year suffixes.
void Engine::setApartLaterCites(bool addYear)
{
    CiteTexts later(*this, Position::Subsequent);
    std::vector<int> remaining;
    for (const std::vector<int>& group : later.collisions(registered_)) {
        const int before = later.distinct(group);
        std::vector<int> changed;
        for (int i : group)
            if (!dis_[size_t(i)].condition) {
                dis_[size_t(i)].condition = true;
                changed.push_back(i);
            }
        if (later.distinct(group) > before)
            continue;
        for (int i : changed)
            dis_[size_t(i)].condition = false;
        for (int i : group)
            if (dis_[size_t(i)].yearSuffix == 0)
                remaining.push_back(i);
    }
    if (addYear)
        addYearSuffixes(remaining, later);
}

// Names that two different people share are written more fully wherever they appear, in
// ambiguous cites and unambiguous ones alike. Only names the cites show count: an author
// hidden by et al. sets no one apart.
void Engine::expandNamesEverywhere(bool primaryOnly, int givenCap, CiteTexts& texts)
{
    struct Shown {
        QString variable;
        int index;
        QString person, family, initials;
    };
    std::vector<std::vector<Shown>> shown(items_.size());
    QHash<QString, QSet<QString>> byFamily, byInitials;
    for (int i : registered_) {
        const Item& item = items_[size_t(i)];
        for (const auto& [variable, index] : texts.shownNames(i)) {
            if (primaryOnly && index > 0)
                continue;
            const PersonName& n = item.names.at(variable)[size_t(index)];
            Shown s{variable, index, personKey(n), familyKey(n), {}};
            s.initials = s.family + u'\x1f' + initialize(n.given, {}, false, true);
            byFamily[s.family].insert(s.person);
            byInitials[s.initials].insert(s.person);
            shown[size_t(i)].push_back(std::move(s));
        }
    }
    for (int i : registered_) {
        for (const Shown& s : shown[size_t(i)]) {
            if (sharers(byFamily, s.family) <= 1)
                continue;
            // Initials that two people share tell nobody apart.
            const bool initialsShared = sharers(byInitials, s.initials) > 1;
            const int level = !initialsShared ? 1 : givenCap > 1 ? givenCap : 0;
            if (level == 0)
                continue;
            std::vector<int>& levels = dis_[size_t(i)].givenLevels[s.variable];
            if (int(levels.size()) <= s.index)
                levels.resize(size_t(s.index) + 1, 0);
            levels[size_t(s.index)] = level;
        }
    }
}

// Names hidden by et al. are added one by one: each cite gets the fewest that set it apart,
// and one that no number of names sets apart the fewest with the fewest clashes. A cite is
// rendered again only while more names can still tell it apart: not past its own names, nor
// once it clashes only with cites of the very same names.
void Engine::addNames(const std::vector<int>& group, CiteTexts& texts, bool expandAdded)
{
    if (texts.distinct(group) == int(group.size()))
        return;
    int mostNames = 0;
    QHash<int, int> ownMost;  // item: its longest name list
    QHash<int, QString> namesKey;
    QHash<QString, int> sharingNames;  // how many members have these very names
    for (int i : group) {
        const Item& item = items_[size_t(i)];
        ownMost.insert(i, mostNamesOf(item));
        mostNames = std::max(mostNames, ownMost.value(i));
        namesKey.insert(i, allNamesKey(item));
        ++sharingNames[namesKey.value(i)];
    }
    std::vector<int> unresolved = group;
    std::vector<int> settled;  // clashing still, with cites of the very same names only
    QHash<int, std::pair<int, int>> fewestClashes;  // item: clashes, names added
    for (int i : group)
        fewestClashes.insert(i, {int(group.size()), 0});
    for (int extra = 1; extra <= mostNames && !unresolved.empty(); ++extra) {
        for (int i : unresolved) {
            dis_[size_t(i)].extraNames = std::min(extra, ownMost.value(i));
            // Added names are compared written in full.
            if (expandAdded)
                dis_[size_t(i)].globalGivenLevel = kMaxGivenLevel;
        }
        QHash<QString, int> counts;
        std::vector<QString> rendered;
        for (int i : group) {
            rendered.push_back(texts.of(i));
            ++counts[rendered.back()];
        }
        for (int i : unresolved)
            dis_[size_t(i)].globalGivenLevel = 0;
        std::vector<int> left;
        for (size_t g = 0; g < group.size(); ++g) {
            const int i = group[g];
            if (std::find(unresolved.begin(), unresolved.end(), i) == unresolved.end())
                continue;
            const int clashes = counts.value(rendered[g]);
            if (clashes < fewestClashes.value(i).first)
                fewestClashes.insert(i, {clashes, dis_[size_t(i)].extraNames});
            if (clashes > 1)
                (clashes > sharingNames.value(namesKey.value(i)) ? left : settled).push_back(i);
        }
        unresolved = std::move(left);
    }
    for (const std::vector<int>* clashing : {&unresolved, &settled})
        for (int i : *clashing)
            dis_[size_t(i)].extraNames = fewestClashes.value(i).second;
}

// Each name in turn is written more fully, initials first, in the cites that still collide,
// as long as that tells more of them apart. A name is tried only where cites that read alike
// differ in it, and only on the cites that have it; under the primary-name rules only a cite's
// first name.
void Engine::addGivenNames(const std::vector<int>& group, CiteTexts& texts, int givenCap,
                           bool primaryOnly)
{
    int best = texts.distinct(group);
    if (best == int(group.size()))
        return;
    // In the same order every run: which names are tried first decides what is written.
    std::set<QString> variables;
    for (int i : group)
        for (const auto& [variable, names] : items_[size_t(i)].names)
            variables.insert(variable);
    // Whether cites that read alike have different people at place k of the variable.
    auto differsAt = [&](const std::vector<int>& colliding, const QString& v, int k) {
        QHash<QString, const PersonName*> firstByText;
        for (int i : colliding) {
            const PersonName* name = nameAt(items_[size_t(i)], v, k);
            const QString text = texts.of(i);
            const auto it = firstByText.constFind(text);
            if (it == firstByText.constEnd())
                firstByText.insert(text, name);
            else if (bool(*it) != bool(name) || (name && !samePerson(**it, *name)))
                return true;
        }
        return false;
    };
    for (const QString& v : variables) {
        int most = 0;
        for (int i : group)
            if (const auto it = items_[size_t(i)].names.find(v);
                it != items_[size_t(i)].names.end())
                most = std::max(most, int(it->second.size()));
        if (primaryOnly)
            most = std::min(most, 1);
        for (int k = 0; k < most && best < int(group.size()); ++k) {
            if (!differsAt(texts.colliding(group), v, k))
                continue;
            for (int level = 1; level <= givenCap; ++level) {
                std::vector<int> colliding = texts.colliding(group);
                std::erase_if(colliding, [&](int i) { return !nameAt(items_[size_t(i)], v, k); });
                std::vector<std::vector<int>> saved;
                for (int i : colliding) {
                    std::vector<int>& levels = dis_[size_t(i)].givenLevels[v];
                    saved.push_back(levels);
                    if (int(levels.size()) <= k)
                        levels.resize(size_t(k) + 1, 0);
                    levels[size_t(k)] = std::max(levels[size_t(k)], level);
                }
                const int now = texts.distinct(group);
                if (now > best) {
                    best = now;
                    break;
                }
                for (size_t c = 0; c < colliding.size(); ++c)
                    dis_[size_t(colliding[c])].givenLevels[v] = saved[c];
            }
        }
    }
}

// What names cannot tell apart, the style's disambiguate branch may; the cites that still
// collide are returned.
std::vector<int> Engine::renderDisambiguateBranch(const std::vector<int>& ambiguous,
                                                  CiteTexts& texts)
{
    std::vector<int> remaining;
    for (const std::vector<int>& group : texts.collisions(ambiguous)) {
        for (int i : group)
            dis_[size_t(i)].condition = true;
        for (const std::vector<int>& left : texts.collisions(group))
            remaining.insert(remaining.end(), left.begin(), left.end());
    }
    return remaining;
}

// The last method never fails: letters in the bibliography's order, among the cites that read
// alike; only those need sorting.
void Engine::addYearSuffixes(const std::vector<int>& ambiguous, CiteTexts& texts)
{
    std::vector<int> cited = ambiguous;
    std::sort(cited.begin(), cited.end(),
              [&](int x, int y) { return citedRank_[size_t(x)] < citedRank_[size_t(y)]; });
    cited.erase(std::unique(cited.begin(), cited.end()), cited.end());
    std::map<QString, std::vector<int>> byText;
    for (int i : cited)
        byText[texts.of(i)].push_back(i);
    for (auto& [text, group] : byText) {
        if (group.size() < 2)
            continue;
        sortAsBibliography(group);
        int n = 0;
        for (int i : group)
            dis_[size_t(i)].yearSuffix = ++n;
    }
}

}  // namespace quillmere::styles
