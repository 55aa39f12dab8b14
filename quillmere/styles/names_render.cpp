/*
 * Writes the people of a names element, for display or as a sort key. The element's child nodes
 * and the item's non-empty lists are gathered first; if there is no list, the substitute's
 * children are tried in order until one gives output. Otherwise each name is formatted on its own,
 * the names of a list are joined with delimiters, "and" or et al., and the lists are joined in
 * turn. Along the way the renderer's counters tell the surrounding group whether anything was
 * found, and its first-names flags keep substitution and noting to the first names element.
 */
#include "names.h"

#include "input_markup.h"
#include "joining.h"
#include "markup.h"
#include "renderer.h"

namespace quillmere::styles {
namespace {

// "van" and "Gogh" give "van Gogh", while "d'" and "Alembert" give "d'Alembert". If either side is
// empty the other comes back alone, with no stray space.
QString joinParticle(const QString& particle, const QString& rest)
{
    if (particle.isEmpty())
        return rest;
    if (rest.isEmpty())
        return particle;
    const QChar last = particle.back();
    if (last == u'\'' || last == u'\u2019' || last == u'-')
        return particle + rest;
    return particle + u' ' + rest;
}

// Every name of every cite and entry is put together here: written straight into one block.
QString spaced(std::initializer_list<QStringView> parts)
{
    // An upper bound, with room for one space for each part, so the unchecked writes below stay
    // inside the block. "Ann", "" and "Lee" reserve 9 and fill 7, and the rest is cut off at the
    // end.
    qsizetype size = 0;
    for (QStringView p : parts)
        size += p.size() + 1;
    QString out(size, Qt::Uninitialized);
    QChar* const begin = out.data();
    QChar* to = begin;
    QChar lastVisible;  // of what is written so far
    for (QStringView p : parts) {
        if (p.isEmpty())
            continue;
        // An affix that ends in a space of its own (a no-break one) needs no other.
        if (to != begin && !lastVisible.isSpace()) {
            *to++ = u' ';
            // Needed for a part without a visible character, which leaves this value alone: the
            // part after it then sees the space already written and adds no second one.
            lastVisible = u' ';
        }
        to = std::copy(p.begin(), p.end(), to);
        if (const QChar last = mark::lastVisible(p); !last.isNull())
            lastVisible = last;
    }
    out.truncate(to - begin);
    return out;
}

// Order counts: the same two people listed the other way round are not equal.
bool namesEqual(const std::vector<PersonName>& a, const std::vector<PersonName>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].family != b[i].family || a[i].given != b[i].given || a[i].literal != b[i].literal)
            return false;
    return true;
}

}  // namespace

// One name, written as the options and disambiguation say.
QString Renderer::formatName(const PersonName& n, const NameOptions& o, bool inverted,
                             int givenLevel)
{
    // An organisation's name takes the family part's look: its case and formatting.
    if (n.isLiteral())
        return o.familyPart && !sortMode_ ? decorate(*o.familyPart, n.literal, true, false)
                                          : n.literal;
    // A name with only a given part is handed back as it stands, neither initialised nor
    // decorated.
    if (n.family.isEmpty() && n.nonDroppingParticle.isEmpty())
        return n.given;
    // The options are shared through the cache, so what the level changes is held in local copies.
    NameForm form = o.form;
    bool initializeGiven = o.hasInitializeWith;
    // A short form gains its given name at level 1, as initials if the style has a separator for
    // them, and in full at level 2. A form that is not short goes to the full given name at level
    // 1 already.
    if (givenLevel >= 1 && form == NameForm::Short) {
        form = NameForm::Long;
        initializeGiven = o.hasInitializeWith && givenLevel < 2;
    } else if (givenLevel >= 1) {
        initializeGiven = false;
    }
    const QString& family = n.family;
    const QString& nonDropping = n.nonDroppingParticle;
    const QString& dropping = n.droppingParticle;
    // Names in Asian scripts are written family first, whole: never initialised or turned.
    const bool familyFirst = usesFamilyFirstScript(n);
    QString given = n.given;
    // Initials are made on the plain text, before any part's look is put on it.
    if (initializeGiven && !given.isEmpty() && !familyFirst)
        given = initials(given, o);

    // A key is plain text without the looks of the name parts, and `inverted` has no say in it.
    // Demoting gives "Gogh van Vincent", not demoting "van Gogh Vincent". SortOnly and
    // DisplayAndSort count alike here; they differ only in the display branch further down.
    if (sortMode_) {
        const bool demote = o.demote != Demote::Never;
        if (form == NameForm::Short)
            return demote ? spaced({family, nonDropping}) : joinParticle(nonDropping, family);
        if (demote)
            return spaced({family, joinParticle(dropping, nonDropping), given, n.suffix});
        return spaced({joinParticle(nonDropping, family), dropping, given, n.suffix});
    }
    auto part = [&](const Node* p, const QString& text) { return p ? decorate(*p, text) : text; };
    // Family and given name are joined with nothing between them, whichever order the caller asked
    // for.
    if (familyFirst) {
        if (form == NameForm::Short)
            return part(o.familyPart, family);
        return part(o.familyPart, family) + part(o.givenPart, given);
    }
    // The short form keeps the non-dropping particle and leaves out the dropping one.
    if (form == NameForm::Short)
        return part(o.familyPart, joinParticle(nonDropping, family));

    const QString& suffix = n.suffix;
    if (!inverted) {
        // The family part's look falls on each particle and the family name, its affixes
        // around them all and the suffix.
        auto look = [&](const QString& text) {
            return o.familyPart ? decorate(*o.familyPart, text, true, false) : text;
        };
        // Joined from the inside out, so the dropping particle comes first: "de", "La" and
        // "Fontaine" give "de La Fontaine".
        QString fam = joinParticle(look(dropping), joinParticle(look(nonDropping), look(family)));
        if (!suffix.isEmpty())
            fam += (n.commaSuffix ? QStringLiteral(", ") : QStringLiteral(" ")) + suffix;
        if (o.familyPart && o.familyPart->hasAffixes)
            fam = o.familyPart->prefix + fam + o.familyPart->suffix;
        return spaced({part(o.givenPart, given), fam});
    }
    // Each name part takes its look on its own, the affixes around the group it heads.
    auto looks = [&](const Node* p, const QString& text) {
        return p ? decorate(*p, text, true, false) : text;
    };
    auto affixed = [&](const Node* p, const QString& text) {
        // Empty text gets no affixes. Otherwise a missing given name would leave a tail of bare
        // affixes, and the separator would be written before it.
        return p && p->hasAffixes && !text.isEmpty() ? p->prefix + text + p->suffix : text;
    };
    QString head, tail;
    // With "van" as non-dropping particle this gives "Gogh, Vincent van", and the other branch
    // "van Gogh, Vincent". The particle keeps the family part's look even when it stands behind
    // the given name. A dropping particle follows the given name in both.
    if (o.demote == Demote::DisplayAndSort) {
        head = part(o.familyPart, family);
        tail = affixed(o.givenPart, spaced({looks(o.givenPart, given), looks(o.givenPart, dropping),
                                            looks(o.familyPart, nonDropping)}));
    } else {
        head = affixed(o.familyPart,
                       joinParticle(looks(o.familyPart, nonDropping), looks(o.familyPart, family)));
        tail =
            affixed(o.givenPart, spaced({looks(o.givenPart, given), looks(o.givenPart, dropping)}));
    }
    QString out = head;
    if (!tail.isEmpty())
        out += o.sortSeparator + tail;
    // In the inverted order the suffix is set off by the sort separator, and commaSuffix is not
    // consulted.
    if (!suffix.isEmpty())
        out += o.sortSeparator + suffix;
    return out;
}

// An empty group means that nothing was found. `inheritFrom` is the names element in whose
// substitute this node stands, which the substitute loop below passes so that a bare names child
// can take over its name, et al. and label nodes.
output::Group Renderer::renderNames(const Node& node, const Node* inheritFrom)
{
    const Node* nameNode = nullptr;
    const Node* etAlNode = nullptr;
    const Node* labelNode = nullptr;
    const Node* substitute = nullptr;
    bool labelFirst = false;
    // Inheriting is all or nothing: once the node has a name, et al. or label child of its own,
    // none is taken from the other element. The substitute is only ever the node's own, since an
    // inherited one would lead back to this same child.
    for (const Node* source : {&node, inheritFrom}) {
        if (!source)
            continue;
        for (const Node& c : source->children) {
            if (c.kind == NodeKind::Name && !nameNode) {
                nameNode = &c;
            } else if (c.kind == NodeKind::EtAl && !etAlNode) {
                etAlNode = &c;
            } else if (c.kind == NodeKind::Label && !labelNode) {
                labelNode = &c;
                labelFirst = !nameNode;
            } else if (c.kind == NodeKind::Substitute && source == &node) {
                substitute = &c;
            }
        }
        if (nameNode || etAlNode || labelNode)
            break;
    }
    // Counted as a call and a hit although nothing is written, so that the names left out on
    // request do not look like an empty variable to the group around them.
    if (request_.skipFirstNames && !firstNamesDone_ && !inheritFrom) {
        firstNamesDone_ = true;
        ++variableCalls;
        ++variableHits;
        return {};
    }
    const NameOptions& o = nameOptions(nameNode);
    // The name element's look falls on each name, not on "and" or the delimiters between them.
    auto looksOfName = [&](const QString& name) {
        output::Group n = mark::fragment(name);
        return nameNode && !sortMode_ ? decorate(*nameNode, std::move(n), true, false) : n;
    };
    // hasDelimiter tells a delimiter given as empty from one not given: the first still wins over
    // the section's.
    const QString namesDelimiter =
        node.hasDelimiter ? node.delimiter : section_.names.namesDelimiter.value_or(QString());

    // The names are pointed to, not copied, so the item's lists must stay unchanged while these
    // entries are in use. The term is kept apart from the variable because merging two lists
    // changes only the term.
    struct List {
        VariableRef variable;
        QString term;  // of its label
        const std::vector<PersonName>* names;
    };
    std::vector<List> lists;
    for (const VariableRef& v : node.nameVariables) {
        // A variable a substitute used up counts as empty for the group around it.
        ++variableCalls;
        if (isSuppressed(v))
            continue;
        const auto it = item_->names.find(v.name);
        if (it != item_->names.end() && !it->second.empty())
            lists.push_back({v, v.name, &it->second});
    }
    // An editor who also translated is named once, as both.
    if (lists.size() >= 2) {
        for (size_t i = 0; i + 1 < lists.size(); ++i) {
            for (size_t j = i + 1; j < lists.size(); ++j) {
                const bool pair = (lists[i].variable == Variable::Editor
                                   && lists[j].variable == Variable::Translator)
                                  || (lists[i].variable == Variable::Translator
                                      && lists[j].variable == Variable::Editor);
                // Without a joint term in the label's form the merged list would lose its label,
                // so the two lists then stay apart. If there is no label, no term is needed.
                const bool termExists =
                    !labelNode
                    || !locale_
                            .text(QStringLiteral("editortranslator"), termFormName(labelNode->form))
                            .isEmpty();
                if (pair && termExists && namesEqual(*lists[i].names, *lists[j].names)) {
                    lists[i].term = QStringLiteral("editortranslator");
                    // The merged list keeps the place of the earlier one. The indexes behind j
                    // have now shifted, so the inner loop has to stop here.
                    lists.erase(lists.begin() + std::ptrdiff_t(j));
                    break;
                }
            }
        }
    }

    if (lists.empty()) {
        if (!substitute)
            return {};
        for (const Node& c : substitute->children) {
            std::vector<VariableRef> used;
            std::vector<VariableRef>* outer = renderedVariables_;
            // The variables each candidate uses are gathered in a list of its own, so one that
            // gives no output leaves no trace in the outer list. The outer list must be back in
            // place before the next candidate or a return.
            renderedVariables_ = &used;
            ++substituting_;
            output::Group out = c.kind == NodeKind::Names ? renderNames(c, &node) : render(c);
            --substituting_;
            renderedVariables_ = outer;
            // A term is the substitute even when the locale leaves it empty.
            const bool term = c.kind == NodeKind::Text && !c.term.isEmpty();
            // The empty term counts as a hit and ends the search, so later candidates are not
            // tried.
            if (out.children.empty() && term) {
                ++variableHits;
                return {};
            }
            if (out.children.empty())
                continue;
            // What the chosen candidate showed must not appear again further on. It is also passed
            // outwards, so that an enclosing substitute suppresses it too.
            for (const VariableRef& v : used) {
                suppress(v);
                if (outer)
                    outer->push_back(v);
            }
            // A names child has already put in the replacement text during its own call, so only
            // other kinds are replaced here.
            if (request_.firstNamesSubstitute && !firstNamesDone_ && c.kind != NodeKind::Names)
                out = mark::fragment(*request_.firstNamesSubstitute);
            out = decorate(node, std::move(out));
            noteFirstNames(mark::toMarked(out));
            firstNamesDone_ = true;
            return out;
        }
        return {};
    }
    // One hit for the element, however many lists it has, while the calls were counted for each
    // variable.
    ++variableHits;

    std::vector<output::Group> rendered;
    // The names without their labels, to compare authors: of the first names element only.
    const bool noting = !firstNamesNoted_;
    QStringList bare;
    QStringList eachName;  // every name shown, in plain text
    rendered.reserve(lists.size());
    int totalShown = 0;
    for (const List& list : lists) {
        noteRendered(list.variable);
        const std::vector<PersonName>& names = *list.names;
        const int count = int(names.size());
        // With a minimum of 3 and one name to use, four names are cut to one, and a list of two
        // stays whole. A minimum of 0 means no cut.
        bool etAl = o.etAlMin > 0 && o.hasEtAlUseFirst && count >= o.etAlMin;
        int shown = count;
        if (etAl) {
            // A sort key cuts the list where it says: names added to tell cites apart are no key.
            const int added = dis_ && !sortMode_ ? dis_->extraNames : 0;
            shown = std::min(count, o.etAlUseFirst + added);
            // Added names can bring back the whole list: three names with one to use and two added
            // show all three, and et al. must then go.
            etAl = shown < count;
        }
        // Showing none of the names shows nothing at all, et al. included.
        if (shown == 0)
            continue;
        totalShown += shown;
        // The count form needs only the total, but the variable has been noted as rendered all the
        // same.
        if (o.form == NameForm::Count)
            continue;
        const std::vector<int>* levels = nullptr;
        if (dis_) {
            const auto it = dis_->givenLevels.find(list.variable.name);
            if (it != dis_->givenLevels.end())
                levels = &it->second;
        }
        std::vector<output::Group> formatted;
        formatted.reserve(size_t(shown));
        for (int i = 0; i < shown; ++i) {
            const bool inverted = sortMode_ || o.inverts(i);
            int level = dis_ ? dis_->globalGivenLevel : 0;
            // The level for all names is a floor that a name's own level can only raise: with 1
            // for all and levels 0 and 2, the two names get 1 and 2. Names beyond the end of the
            // levels keep the floor.
            if (levels && size_t(i) < levels->size())
                level = std::max(level, (*levels)[size_t(i)]);
            formatted.push_back(looksOfName(formatName(names[size_t(i)], o, inverted, level)));
            // Taken before any replacement below, so it holds the name itself. Its size also
            // counts names across the lists, which is what the number of names to substitute is
            // measured against.
            eachName << output::plainText(formatted.back());
            // The rules that substitute name by name write the substitute for each repeated one.
            if (request_.firstNamesSubstitute && request_.namesSubstituted > 0 && !firstNamesDone_
                && eachName.size() <= request_.namesSubstituted)
                formatted.back() = mark::fragment(*request_.firstNamesSubstitute);
            if (request_.shownNames)
                request_.shownNames->push_back({list.variable.name, i});
        }
        output::Group out;
        const bool piq = locale_.punctuationInQuote;
        // An organisation's name is never turned round.
        auto lastInverted = [&](int index) {
            return !names[size_t(index)].isLiteral() && o.inverts(index);
        };
        // A key uses neither the delimiter, "and" nor et al. Two spaces part the names, one more
        // than spaced() puts within a name.
        if (sortMode_) {
            for (size_t i = 0; i < formatted.size(); ++i) {
                if (i > 0)
                    output::appendText(out, QStringLiteral("  "));
                output::append(out, std::move(formatted[i]));
            }
            // At least one name must be left out between those shown and the last: of five, three
            // shown still bring in the fifth, but four shown do not.
            if (etAl && o.etAlUseLast && shown + 1 < count)
                mark::append(out, QStringLiteral("  ") + formatName(names.back(), o, true, 0));
        } else if (etAl && o.etAlUseLast && shown + 1 < count) {
            out = joinPunctuated(std::move(formatted), o.delimiter, piq);
            // With ", " as the delimiter, two names shown and E as the last, this gives "A, B, …
            // E".
            mark::append(out, o.delimiter + QStringLiteral("\u2026 "));
            // The last name is never the first of its list here, so a rule that inverts only the
            // first cannot apply to it.
            const bool inverted = o.nameAsSortOrder == SortOrder::All;
            int level = dis_ ? dis_->globalGivenLevel : 0;
            output::append(out, looksOfName(formatName(names.back(), o, inverted, level)));
            if (request_.shownNames)
                request_.shownNames->push_back({list.variable.name, count - 1});
        } else {
            const int listed = int(formatted.size());
            for (int i = 0; i < listed; ++i) {
                if (i > 0) {
                    // Under et al. the last name listed is not the last of the list, so it takes
                    // the plain delimiter and no "and".
                    const bool last = i + 1 == listed && !etAl;
                    if (last && !o.andWord.isEmpty()) {
                        const DelimiterRule rule = o.precedesLast;
                        // By the contextual rule two names give "A and B" and three "A, B, and C".
                        // The inverted rule looks at the name just before the "and".
                        const bool delimiterToo =
                            rule == DelimiterRule::Always
                            || (rule == DelimiterRule::Contextual && listed >= 3)
                            || (rule == DelimiterRule::AfterInvertedName && lastInverted(i - 1));
                        mark::append(out, delimiterToo ? o.delimiter : QStringLiteral(" "));
                        mark::append(out, o.andWord + u' ');
                    } else {
                        appendPunctuated(out, o.delimiter, piq);
                    }
                }
                output::append(out, std::move(formatted[size_t(i)]));
            }
            if (etAl) {
                const QString termName = etAlNode && !etAlNode->term.isEmpty()
                                             ? etAlNode->term
                                             : QStringLiteral("et-al");
                output::Group etAlText = mark::fragment(term(termName, Form::Long, false));
                // If the term is empty, the delimiter before it is left out as well.
                if (!etAlText.children.empty()) {
                    if (etAlNode)
                        etAlText = decorate(*etAlNode, std::move(etAlText));
                    const DelimiterRule rule = o.precedesEtAl;
                    // By the contextual rule one name gives "A et al." and two "A, B, et al.".
                    const bool delimiterToo =
                        rule == DelimiterRule::Always
                        || (rule == DelimiterRule::Contextual && shown >= 2)
                        || (rule == DelimiterRule::AfterInvertedName && lastInverted(shown - 1));
                    if (delimiterToo)
                        appendPunctuated(out, o.delimiter, piq);
                    else
                        output::appendText(out, QStringLiteral(" "));
                    output::append(out, std::move(etAlText));
                }
            }
        }
        // The name element's affixes go around the whole list.
        if (nameNode && nameNode->hasAffixes && !sortMode_) {
            output::Group affixed = mark::fragment(nameNode->prefix);
            appendPunctuated(affixed, std::move(out), locale_.punctuationInQuote);
            appendPunctuated(affixed, nameNode->suffix, locale_.punctuationInQuote);
            out = std::move(affixed);
        }
        // Here the replacement stands for all the lists at once: it takes the place of the first,
        // which keeps its label, and the others are passed over.
        if (request_.firstNamesSubstitute && request_.namesSubstituted == 0 && !firstNamesDone_) {
            if (&list != &lists.front())
                continue;
            out = mark::fragment(*request_.firstNamesSubstitute);
        }
        // Must come before the label is added, as authors are compared without it.
        if (noting)
            bare << mark::toMarked(out);
        if (labelNode && !sortMode_) {
            const Form form = labelNode->form;
            // The number goes by the whole list, not by what et al. left: an entry of four editors
            // cut to one still has the plural label.
            const bool plural = sameText(labelNode->pluralRule, u"always")
                                || (!sameText(labelNode->pluralRule, u"never") && count > 1);
            output::Group label =
                decorate(*labelNode, mark::fragment(term(list.term, form, plural)));
            if (labelFirst) {
                output::append(label, std::move(out));
                out = std::move(label);
            } else {
                output::append(out, std::move(label));
            }
        }
        rendered.push_back(std::move(out));
    }
    output::Group out;
    if (o.form == NameForm::Count) {
        // Showing no name at all is an empty result, not a written zero.
        if (totalShown == 0)
            return {};
        // A key is compared as text, so the total is padded to six digits: 12 becomes "000012" and
        // sorts after "000009".
        out = output::literal(sortMode_
                                  ? QStringLiteral("%1").arg(totalShown, 6, 10, QLatin1Char('0'))
                                  : QString::number(totalShown));
    } else {
        out = joinPunctuated(std::move(rendered), namesDelimiter, locale_.punctuationInQuote);
    }
    // Only the first names element is substituted or noted: editors further on stay named.
    noteFirstNames(bare.join(u'\x1f'), eachName);
    // Set only now, because each list above tests the flag and all the lists of this element
    // belong to the first names.
    if (request_.firstNamesSubstitute || firstNamesOnly_)
        firstNamesDone_ = true;
    return decorate(node, std::move(out));
}

}  // namespace quillmere::styles
