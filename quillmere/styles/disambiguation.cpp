#include "engine.h"

#include "markup.h"
#include "names.h"

#include <QSet>

#include <algorithm>
#include <map>

namespace quillmere::styles {
namespace {

// The same person however the given names are spaced: "J. J." and "J.J.".
QString personKey(const PersonName& n)
{
    QString key(n.family.size() + n.given.size() + n.literal.size() + 2, Qt::Uninitialized);
    QChar* to = std::copy(n.family.begin(), n.family.end(), key.data());
    *to++ = u'\x1f';
    to = std::copy_if(n.given.begin(), n.given.end(), to,
                      [](QChar c) { return c != u' ' && c != u'.'; });
    *to++ = u'\x1f';
    to = std::copy(n.literal.begin(), n.literal.end(), to);
    key.truncate(to - key.constData());
    return key;
}
// Parts put together in one allocation: every name of every item has its keys made.
QString joined(std::initializer_list<QStringView> parts)
{
    qsizetype size = 0;
    for (QStringView p : parts)
        size += p.size();
    QString out(size, Qt::Uninitialized);
    QChar* to = out.data();
    for (QStringView p : parts)
        to = std::copy(p.begin(), p.end(), to);
    return out;
}
QString familyKey(const PersonName& n)
{
    return joined({n.nonDroppingParticle, u" ", n.family, n.literal});
}
QString initialsKey(const QString& family, const QString& initials)
{
    return joined({family, u"\x1f", initials});
}

}  // namespace

const std::vector<Engine::NameKeys>& Engine::nameKeysOf(size_t item)
{
    std::vector<NameKeys>& keys = nameKeys_[item];
    if (keys.empty())
        for (const auto& [variable, names] : items_[item].names)
            for (const PersonName& n : names) {
                // Few people share the items' given names: each is shortened once.
                const QString& shortGiven = givenInitials_.get(n.given, [&] {
                    return initialize(n.given, {}, false, true);
                });
                QString family = familyKey(n);
                QString initials = initialsKey(family, shortGiven);
                keys.push_back({personKey(n), std::move(family), std::move(initials)});
            }
    return keys;
}

void Engine::countPeople(size_t item, int change)
{
    auto count = [change](QHash<QString, QHash<QString, int>>& people, const QString& key,
                          const QString& person) {
        QHash<QString, int>& sharing = people[key];
        int& names = sharing[person];
        names += change;
        if (names <= 0)
            sharing.remove(person);
        if (sharing.isEmpty())
            people.remove(key);
    };
    // Names leave with the keys they were counted by, before the item's new names are read.
    for (const NameKeys& k : change > 0 ? nameKeysOf(item) : nameKeys_[item]) {
        count(people_.byFamily, k.family, k.person);
        count(people_.byInitials, k.initials, k.person);
    }
    people_.counted[item] = change > 0;
}

void Engine::disambiguate()
{
    const Options& o = style_.citation.options;
    const bool addNames = o.value(QStringLiteral("disambiguate-add-names")) == u"true";
    const bool addGiven = o.value(QStringLiteral("disambiguate-add-givenname")) == u"true";
    const bool addYear = o.value(QStringLiteral("disambiguate-add-year-suffix")) == u"true";
    const QString rule =
        o.value(QStringLiteral("givenname-disambiguation-rule"), QStringLiteral("by-cite"));
    Renderer& r = *citeRenderer_;
    // The "with-initials" rules never spell a given name out.
    const int givenCap = rule.endsWith(u"with-initials") ? 1 : kMaxGivenLevel;

    if (addGiven && rule != u"by-cite") {
        // Names that two different people share are written more fully wherever they appear.
        // Each name's keys are worked out once for as long as its item stays the same.
        // Who shares a name is counted once and then item by item as items change.
        if (!people_.built || people_.registered != registered_) {
            people_ = {};
            people_.registered = registered_;
            people_.counted.assign(items_.size(), false);
            people_.built = true;
        }
        for (int i : registered_)
            if (!people_.counted[size_t(i)])
                countPeople(size_t(i), 1);
        auto sharers = [](const QHash<QString, QHash<QString, int>>& people, const QString& key) {
            const auto it = people.constFind(key);
            return it == people.constEnd() ? 0 : int(it->size());
        };
        const bool primaryOnly = rule.startsWith(u"primary-name");
        for (int i : registered_) {
            Disambiguation& d = dis_[size_t(i)];
            const std::vector<NameKeys>& keys = nameKeysOf(size_t(i));
            size_t at = 0;
            for (const auto& [variable, names] : items_[size_t(i)].names) {
                std::vector<int>& levels = d.givenLevels[variable];
                levels.assign(names.size(), 0);
                const size_t first = at;
                at += names.size();
                for (size_t k = 0; k < names.size(); ++k) {
                    if (primaryOnly && k > 0)
                        break;
                    const NameKeys& n = keys[first + k];
                    if (sharers(people_.byFamily, n.family) <= 1)
                        continue;
                    const bool initialsShared = sharers(people_.byInitials, n.initials) > 1;
                    // Initials that two people share tell nobody apart.
                    levels[k] = !initialsShared ? 1 : givenCap > 1 ? givenCap : 0;
                }
            }
        }
    }

    CiteRef cite;
    // Renders repeat across runs for items that did not change: they are kept per item.
    auto render = [&](int i) {
        const Disambiguation& dis = dis_[size_t(i)];
        const int number = citationNumber_[size_t(i)];
        LastCite& last = lastCite_[size_t(i)];
        if (last.valid && last.citationNumber == number && last.dis == dis)
            return last.text;
        const QString key = stateKey(dis, number);
        StateCache<QString>& cache = citeCache_[size_t(i)];
        const QString* found = cache.find(key);
        if (!found) {
            cite.item = &items_[size_t(i)];
            cite.citationNumber = number;
            found = &cache.insert(key, mark::plain(r.renderBody(cite, dis)));
        }
        last = {true, dis, number, *found};
        return last.text;
    };
    auto groupsOf = [&](const std::vector<int>& members) {
        QHash<QString, std::vector<int>> byText;
        byText.reserve(qsizetype(members.size()));
        for (int i : members)
            byText[render(i)].push_back(i);
        std::vector<std::vector<int>> groups;
        for (auto it = byText.begin(); it != byText.end(); ++it)
            if (it->size() > 1)
                groups.push_back(std::move(*it));
        // The same order every run, whatever the hash.
        std::sort(groups.begin(), groups.end());
        return groups;
    };
    auto distinct = [&](const std::vector<int>& group) {
        QSet<QString> texts;
        for (int i : group)
            texts.insert(render(i));
        return int(texts.size());
    };

    std::vector<std::vector<int>> groups = groupsOf(registered_);
    std::vector<int> stillAmbiguous;
    // A group whose items and starting states are those of the last run ends as it did then:
    // after an edit only the groups the edited item is in are worked out again.
    std::map<std::vector<int>, GroupOutcome> outcomes;
    auto startsAsBefore = [&](const std::vector<int>& group, const GroupOutcome& last) {
        for (size_t k = 0; k < group.size(); ++k) {
            const size_t i = size_t(group[k]);
            if (last.versions[k] != itemVersions_[i]
                || last.citationNumbers[k] != citationNumber_[i] || !(last.before[k] == dis_[i]))
                return false;
        }
        return true;
    };
    for (std::vector<int>& group : groups) {
        if (const auto known = groupOutcomes_.find(group);
            known != groupOutcomes_.end() && startsAsBefore(group, known->second)) {
            for (size_t k = 0; k < group.size(); ++k)
                dis_[size_t(group[k])] = known->second.after[k];
            if (known->second.ambiguous)
                stillAmbiguous.insert(stillAmbiguous.end(), group.begin(), group.end());
            outcomes.insert(groupOutcomes_.extract(known));
            continue;
        }
        GroupOutcome outcome;
        for (int i : group) {
            outcome.versions.push_back(itemVersions_[size_t(i)]);
            outcome.citationNumbers.push_back(citationNumber_[size_t(i)]);
            outcome.before.push_back(dis_[size_t(i)]);
        }
        int best = distinct(group);
        if (addNames && best < int(group.size())) {
            // Each cite gets the fewest names that set it apart from the others.
            int mostNames = 0;
            for (int i : group)
                for (const auto& [variable, names] : items_[size_t(i)].names)
                    mostNames = std::max(mostNames, int(names.size()));
            std::vector<int> unresolved = group;
            // For a cite names cannot set apart: the fewest names with the fewest clashes.
            QHash<int, std::pair<int, int>> fewestClashes;  // item: clashes, names added
            for (int i : group)
                fewestClashes.insert(i, {int(group.size()), 0});
            for (int extra = 1; extra <= mostNames && !unresolved.empty(); ++extra) {
                for (int i : unresolved) {
                    dis_[size_t(i)].extraNames = extra;
                    if (addGiven)
                        dis_[size_t(i)].globalGivenLevel = kMaxGivenLevel;
                }
                QHash<QString, int> counts;
                std::vector<QString> texts;
                for (int i : group) {
                    texts.push_back(render(i));
                    ++counts[texts.back()];
                }
                for (int i : unresolved)
                    dis_[size_t(i)].globalGivenLevel = 0;
                std::vector<int> left;
                for (size_t g = 0; g < group.size(); ++g) {
                    const int i = group[g];
                    if (std::find(unresolved.begin(), unresolved.end(), i) == unresolved.end())
                        continue;
                    const int clashes = counts.value(texts[g]);
                    if (clashes < fewestClashes.value(i).first)
                        fewestClashes.insert(i, {clashes, extra});
                    if (clashes > 1)
                        left.push_back(i);
                }
                unresolved = std::move(left);
            }
            for (int i : unresolved)
                dis_[size_t(i)].extraNames = fewestClashes.value(i).second;
            best = distinct(group);
        }
        if (addGiven && best < int(group.size())) {
            QSet<QString> variables;
            for (int i : group)
                for (const auto& [variable, names] : items_[size_t(i)].names)
                    variables.insert(variable);
            for (const QString& v : variables) {
                int most = 0;
                for (int i : group)
                    if (const auto it = items_[size_t(i)].names.find(v);
                        it != items_[size_t(i)].names.end())
                        most = std::max(most, int(it->second.size()));
                for (int k = 0; k < most && best < int(group.size()); ++k) {
                    for (int level = 1; level <= givenCap; ++level) {
                        std::vector<std::vector<int>> saved;
                        for (int i : group) {
                            std::vector<int>& levels = dis_[size_t(i)].givenLevels[v];
                            saved.push_back(levels);
                            if (int(levels.size()) <= k)
                                levels.resize(size_t(k) + 1, 0);
                            levels[size_t(k)] = std::max(levels[size_t(k)], level);
                        }
                        const int now = distinct(group);
                        if (now > best) {
                            best = now;
                            break;
                        }
                        for (size_t g = 0; g < group.size(); ++g)
                            dis_[size_t(group[g])].givenLevels[v] = saved[g];
                    }
                }
            }
        }
        outcome.ambiguous = best < int(group.size());
        if (outcome.ambiguous)
            stillAmbiguous.insert(stillAmbiguous.end(), group.begin(), group.end());
        for (int i : group)
            outcome.after.push_back(dis_[size_t(i)]);
        outcomes.emplace(group, std::move(outcome));
    }
    groupOutcomes_ = std::move(outcomes);
    // What names cannot tell apart, the style's disambiguate branch may.
    std::vector<int> remaining;
    for (std::vector<int>& group : groupsOf(stillAmbiguous)) {
        for (int i : group)
            dis_[size_t(i)].condition = true;
        for (std::vector<int>& left : groupsOf(group))
            for (int i : left)
                remaining.push_back(i);
    }
    if (!addYear)
        return;
    // Suffixes follow the bibliography's order.
    std::map<QString, std::vector<int>> byText;
    QSet<int> wanted(remaining.begin(), remaining.end());
    for (int i : bibliographyOrder_) {
        if (!wanted.contains(i))
            continue;
        byText[render(i)].push_back(i);
    }
    for (auto& [text, group] : byText) {
        if (group.size() < 2)
            continue;
        int n = 0;
        for (int i : group)
            dis_[size_t(i)].yearSuffix = ++n;
    }
}

}  // namespace quillmere::styles
