/*
 * Turns a document's citations into marked strings, one for each citation and in the same order.
 * The short calls end in the longer renderCitations, which registers the cited items, runs
 * prepare() and then walks the citations from the first, since a cite's position (first, ibid,
 * subsequent) depends on what came before. The cites of a citation are gathered, sorted if the
 * style has sort keys, given positions and handed to joinCites, which renders them and sets the
 * delimiters between them. index_ turns an item's id into the number that items_, citationNumber_
 * and dis_ share.
 */
#include "engine.h"

#include "input_markup.h"
#include "joining.h"
#include "markup.h"

#include <QSet>

#include <algorithm>

namespace quillmere::styles {
namespace {

// Writes n in letters, from the last one back, with no letter for zero: 1 gives a, 26 gives z, and
// 27 gives aa, since (27 - 1) % 26 is 0, an a, and (27 - 1) / 26 leaves 1, another a. Zero or less
// gives an empty string.
QString suffixLetters(int n)
{
    QString s;
    for (; n > 0; n = (n - 1) / 26)
        s.prepend(QChar(u'a' + (n - 1) % 26));
    return s;
}

// Number ranges and year-suffix runs take in only such cites, because a folded cite has no place
// to show a locator, prefix or suffix.
bool plainCite(const CiteRef& c)
{
    return c.locator.isEmpty() && c.prefix.isEmpty() && c.suffix.isEmpty();
}

}  // namespace

QStringList Engine::renderCitations(const std::vector<Citation>& citations)
{
    return renderCitations(citations, std::nullopt);
}

// The whole list is needed even for one string, because positions and first note numbers come from
// the citations before it. A `which` past the end gives an empty string.
QString Engine::renderCitationAmong(const std::vector<Citation>& citations, size_t which)
{
    return which < citations.size() ? renderCitations(citations, which).value(qsizetype(which))
                                    : QString();
}

// With `only` set, the other strings stay empty, but their citations are still walked, so that the
// wanted one gets the positions it has in a full run.
QStringList Engine::renderCitations(const std::vector<Citation>& citations,
                                    std::optional<size_t> only)
{
    // Each known item is registered once, in the order of its first citation. This has to be done
    // before prepare(), and citationNumber_ and dis_ are read only after it.
    registered_.clear();
    QSet<int> seen;
    for (const Citation& c : citations)
        for (const CitationItem& it : c.items) {
            const int idx = index_.value(it.id, -1);
            if (idx >= 0 && !seen.contains(idx)) {
                seen.insert(idx);
                registered_.push_back(idx);
            }
        }
    cited_ = true;
    prepared_ = false;
    prepare();

    const int nearDistance = style_.citationOptions.nearNoteDistance;
    QHash<int, int> firstNote, lastNote;
    QSet<int> citedBefore;
    std::vector<CiteRef> previous;
    int previousNote = -1;
    std::vector<CiteRef> previousNoteCites;
    // A cite in running text follows the last one in running text: notes between them are
    // read apart from it.
    std::vector<CiteRef> previousInText;
    QStringList out;
    for (const Citation& citation : citations) {
        // out holds one string for each citation already walked, so its size is the index of this
        // one. That stays true only while each turn of the loop appends exactly once, even for a
        // citation left without cites.
        const bool wanted = !only || *only == size_t(out.size());
        std::vector<CiteRef> cites;
        for (const CitationItem& it : citation.items) {
            const int idx = index_.value(it.id, -1);
            if (idx < 0)
                continue;
            CiteRef c;
            // The ibid test below compares these pointers, so items_ must not be reallocated
            // during the walk.
            c.item = &items_[size_t(idx)];
            c.locator = it.locator;
            c.label =
                it.label.isEmpty() && !it.locator.isEmpty() ? QStringLiteral("page") : it.label;
            c.label.replace(u' ', u'-');  // "sub verbo" is the term sub-verbo
            c.prefix = it.prefix;
            c.suffix = it.suffix;
            c.suppressAuthor = it.suppressAuthor;
            c.authorOnly = it.authorOnly;
            c.citationNumber = citationNumber_[size_t(idx)];
            c.noteIndex = citation.noteIndex;
            cites.push_back(c);
        }
        const std::vector<SortKey>& keys = style_.citation.sort;
        if (!keys.empty() && cites.size() > 1) {
            std::vector<SortValues> sortKeys;
            QHash<QString, SortValue> texts;
            for (const CiteRef& c : cites) {
                SortValues values;
                for (const SortKey& key : keys)
                    values.push_back(
                        sortTextOf(citeRenderer_->sortKey(key, c,
                                                          dis_[size_t(index_.value(c.item->id))]),
                                   texts));
                sortKeys.push_back(std::move(values));
            }
            // Indices are sorted instead of cites, so that the keys, worked out once per cite,
            // stay matched to them. The sort is stable: cites with equal keys keep the order they
            // were given in.
            std::vector<size_t> order(cites.size());
            for (size_t k = 0; k < order.size(); ++k)
                order[k] = k;
            std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
                return compareKeys(sortKeys[a], sortKeys[b], keys) < 0;
            });
            std::vector<CiteRef> sorted;
            for (size_t k : order)
                sorted.push_back(cites[k]);
            cites = std::move(sorted);
        }
        // Positions are given after sorting, because ibid refers to the cite printed just before,
        // not the one entered just before.
        for (size_t k = 0; k < cites.size(); ++k) {
            CiteRef& c = cites[k];
            const int idx = index_.value(c.item->id);
            if (!citedBefore.contains(idx)) {
                c.position = Position::First;
            } else {
                const bool newNote = citation.noteIndex > 0 && citation.noteIndex != previousNote;
                // What the first cite of a citation is read against: the last running-text
                // citation for running text, the cites gathered in previousNoteCites for a new
                // note, and the citation just before within the same note.
                const std::vector<CiteRef>& last = citation.noteIndex == 0 ? previousInText
                                                   : newNote               ? previousNoteCites
                                                                           : previous;
                const bool alone =
                    !last.empty() && std::all_of(last.begin(), last.end(), [&](const CiteRef& p) {
                        return p.item == last.front().item;
                    });
                // Inside a citation the cite to the left decides. The first cite looks back to the
                // end of `last`, but only if that list names a single item: after a citation of A
                // and B, a cite of B finds no `before` and becomes Subsequent.
                const CiteRef* before = k > 0 ? &cites[k - 1] : (alone ? &last.back() : nullptr);
                if (before && before->item == c.item) {
                    // For the same item again: p. 5 after p. 5 is Ibid, p. 6 after p. 5 is
                    // IbidWithLocator, and no locator after p. 5 is Subsequent, since a bare ibid
                    // would be read as p. 5.
                    if (c.locator.isEmpty())
                        c.position =
                            before->locator.isEmpty() ? Position::Ibid : Position::Subsequent;
                    else
                        c.position = c.locator == before->locator && c.label == before->label
                                         ? Position::Ibid
                                         : Position::IbidWithLocator;
                } else {
                    c.position = Position::Subsequent;
                }
                // The bound is included: with a distance of 5, an item last cited in note 3 is
                // near in note 8 (8 - 3 = 5) but not in note 9.
                c.nearNote = lastNote.contains(idx)
                             && citation.noteIndex - lastNote.value(idx) <= nearDistance;
            }
            // Read before this cite's own note is stored, so an item's first cite gets 0, and so
            // does one whose item was cited only in running text until now.
            c.firstNoteNumber = firstNote.value(idx, 0);
            if (!firstNote.contains(idx) && citation.noteIndex > 0)
                firstNote.insert(idx, citation.noteIndex);
            lastNote.insert(idx, citation.noteIndex);
            citedBefore.insert(idx);
        }
        out << (wanted ? renderCitation(cites) : QString());
        // The citations of one footnote count together: a cite that opens a new note is
        // ibid only when the note before cited that one item alone.
        if (citation.noteIndex > 0 && citation.noteIndex == previousNote)
            previousNoteCites.insert(previousNoteCites.end(), cites.begin(), cites.end());
        else
            previousNoteCites = cites;
        previous = cites;
        if (citation.noteIndex == 0)
            previousInText = cites;
        previousNote = citation.noteIndex;
    }
    return out;
}

QString Engine::renderCitation(std::vector<CiteRef>& cites)
{
    return mark::toMarked(citeRenderer_->inLayout(joinCites(cites)));
}

// Takes one of three ways: ranges of citation numbers, a plain list in the given order, or groups
// of cites with the same names. No cites give an empty group.
output::Group Engine::joinCites(const std::vector<CiteRef>& cites)
{
    Renderer& r = *citeRenderer_;
    const bool piq = locale_.punctuationInQuote;
    const CitationOptions& o = style_.citationOptions;
    const QString delimiter = style_.citation.layout.delimiter;
    const Collapse collapse = o.collapse;
    const bool grouping = collapse != Collapse::None || o.citeGroupDelimiter;
    const QString groupDelimiter = o.citeGroupDelimiter.value_or(QStringLiteral(", "));
    const QString afterCollapse = o.afterCollapseDelimiter.value_or(delimiter);
    // Falls back from the style's own year-suffix delimiter to its group delimiter, and then to
    // the layout's; the built-in comma of groupDelimiter is not used here.
    const QString suffixDelimiter =
        o.yearSuffixDelimiter.value_or(o.citeGroupDelimiter ? groupDelimiter : delimiter);
    const bool bySuffix =
        collapse == Collapse::YearSuffix || collapse == Collapse::YearSuffixRanged;

    auto disOf = [&](const CiteRef& c) -> const Disambiguation& {
        return dis_[size_t(index_.value(c.item->id))];
    };
    auto renderOne = [&](const CiteRef& c, bool skipNames, const Disambiguation& d) {
        QString prefix = c.prefix.trimmed();
        // Closing quotation marks come off only to reach the punctuation inside them; what is
        // printed is taken from c.prefix, with its marks.
        while (prefix.endsWith(u'\u201D') || prefix.endsWith(u'"') || prefix.endsWith(u'\u2019'))
            prefix.chop(1);
        // A one-word prefix ending in a period is an abbreviation, not a sentence.
        const bool sentence =
            prefix.contains(u' ')
            && (prefix.endsWith(u'.') || prefix.endsWith(u'!') || prefix.endsWith(u'?'));
        RenderRequest request;
        // The first cite is recognised by its address, so renderOne must be given an element of
        // `cites` and not a copy.
        request.capitalizeLeadingTerm =
            style_.isNote && ((&c == &cites.front() && prefix.isEmpty()) || sentence);
        output::Group text;
        if (c.authorOnly) {
            text = mark::fragment(r.firstNames(c, d, request));
        } else {
            request.skipFirstNames = skipNames || c.suppressAuthor;
            text = r.renderBodyTree(c, d, request);
            // A cite must show something, or the reader would not know one is missing.
            if (text.children.empty() && !skipNames && !c.suppressAuthor)
                text = output::literal(QString::fromUtf16(kNoPrintedForm));
        }
        output::Group out = mark::fragment(markInput(c.prefix));
        appendPunctuated(out, std::move(text), piq);
        appendPunctuated(out, markInput(c.suffix), piq);
        return out;
    };

    if (collapse == Collapse::CitationNumber) {
        std::vector<output::Group> parts;
        // Each separator belongs after the part pushed with it, so the one before part i stands at
        // i - 1 and the last is not written.
        QStringList seps;
        size_t k = 0;
        while (k < cites.size()) {
            size_t end = k;
            // A run grows while both neighbours are plain and the number rises by exactly one.
            // Numbers 1, 2, 3, 5 stop at end = 2, and 2 - 0 >= 2 gives a range from 1 to 3, with 5
            // on its own. For 1, 2 the difference is 1, so both are listed.
            while (end + 1 < cites.size() && plainCite(cites[end]) && plainCite(cites[end + 1])
                   && cites[end + 1].citationNumber == cites[end].citationNumber + 1)
                ++end;
            if (end - k >= 2) {
                output::Group range = renderOne(cites[k], false, disOf(cites[k]));
                output::appendText(range, QStringLiteral("\u2013"));
                output::append(range, renderOne(cites[end], false, disOf(cites[end])));
                parts.push_back(std::move(range));
                seps << afterCollapse;
            } else {
                for (size_t j = k; j <= end; ++j) {
                    parts.push_back(renderOne(cites[j], false, disOf(cites[j])));
                    seps << delimiter;
                }
            }
            k = end + 1;
        }
        output::Group out;
        for (size_t i = 0; i < parts.size(); ++i) {
            if (i > 0)
                appendPunctuated(out, seps.at(qsizetype(i) - 1), piq);
            appendPunctuated(out, std::move(parts[i]), piq);
        }
        return out;
    }

    if (!grouping) {
        output::Group out;
        for (size_t k = 0; k < cites.size(); ++k) {
            const CiteRef& c = cites[k];
            // A prefix that opens with punctuation stands in for the delimiter.
            const QChar lead = c.prefix.isEmpty() ? QChar() : c.prefix.at(0);
            const bool ownDelimiter = lead == u',' || lead == u'.' || lead == u';' || lead == u':';
            const QString before = k > 0 ? cites[k - 1].suffix.trimmed() : QString();
            const bool endsInPunctuation =
                !before.isEmpty() && QStringView(u",.;:!?").contains(before.back());
            // Punctuation at the end of the suffix before already parts the two cites, so at most
            // a space follows it, and not even that when the style's delimiter is empty.
            if (k > 0 && endsInPunctuation && !delimiter.isEmpty())
                appendPunctuated(out, QStringLiteral(" "), piq);
            else if (k > 0 && !ownDelimiter && !endsInPunctuation)
                appendPunctuated(out, delimiter, piq);
            appendPunctuated(out, renderOne(c, false, disOf(c)), piq);
        }
        return out;
    }

    // Cites of one author come together, in the place of the first of them.
    std::vector<QString> authors;
    for (const CiteRef& c : cites)
        authors.push_back(mark::plain(r.firstNames(c, disOf(c))));
    std::vector<std::vector<size_t>> groups;
    std::vector<bool> placed(cites.size(), false);
    // Authors A, B, A give the groups {0, 2} and {1}. A cite without names stays in a group of its
    // own, as two empty names do not show that the author is the same.
    for (size_t k = 0; k < cites.size(); ++k) {
        if (placed[k])
            continue;
        std::vector<size_t> group{k};
        placed[k] = true;
        for (size_t j = k + 1; j < cites.size(); ++j)
            if (!placed[j] && !authors[k].isEmpty() && authors[j] == authors[k]) {
                group.push_back(j);
                placed[j] = true;
            }
        groups.push_back(std::move(group));
    }
    const bool collapsing = collapse != Collapse::None;
    output::Group out;
    for (size_t g = 0; g < groups.size(); ++g) {
        const std::vector<size_t>& group = groups[g];
        output::Group text;
        QString previousBare;
        int previousSuffix = -1, runStart = -1;
        bool ranging = false;
        bool suffixRun = false;  // the last year was written with more than one suffix
        for (size_t m = 0; m < group.size(); ++m) {
            const CiteRef& c = cites[group[m]];
            const Disambiguation& d = disOf(c);
            // Collapsing prints the names with the first cite of a group only; grouping by a
            // cite-group delimiter alone repeats them.
            const bool skip = collapsing && m > 0;
            if (bySuffix && m > 0 && d.yearSuffix > 0 && plainCite(c)) {
                // Two cites share a year if they render alike without names and suffix, as 2001a
                // and 2001b both give 2001. The cite before must have a suffix too, or a letter
                // would be added to a year that was written without one.
                Disambiguation bare = d;
                bare.yearSuffix = 0;
                const QString bareText = output::plainText(renderOne(c, true, bare));
                if (bareText == previousBare && previousSuffix > 0) {
                    if (collapse == Collapse::YearSuffixRanged
                        && d.yearSuffix == previousSuffix + 1) {
                        if (!ranging) {
                            // The run starts at the letter already written with its year. For
                            // plain cites with suffixes 1, 2, 3, runStart is 1, the b writes
                            // nothing, and the c gives 3 - 1 = 2, so a dash and c follow 2001a.
                            // For 1, 2 the difference is 1, and b follows after the suffix
                            // delimiter.
                            runStart = previousSuffix;
                            ranging = true;
                        }
                        // A range of three or more letters is written with a dash.
                        const bool more =
                            m + 1 < group.size()
                            && disOf(cites[group[m + 1]]).yearSuffix == d.yearSuffix + 1;
                        if (!more) {
                            if (d.yearSuffix - runStart >= 2)
                                output::appendText(text, QStringLiteral("\u2013")
                                                             + suffixLetters(d.yearSuffix));
                            else
                                output::appendText(text,
                                                   suffixDelimiter + suffixLetters(d.yearSuffix));
                            ranging = false;
                        } else if (d.yearSuffix - runStart < 1) {
                            output::appendText(text, suffixDelimiter + suffixLetters(d.yearSuffix));
                        }
                    } else {
                        // Without ranges, or after a gap such as a to c, the letter is listed by
                        // itself.
                        appendPunctuated(text, suffixDelimiter, piq);
                        output::appendText(text, suffixLetters(d.yearSuffix));
                    }
                    // previousBare needs no update here, since this cite's bare text has just
                    // matched it.
                    previousSuffix = d.yearSuffix;
                    suffixRun = true;
                    continue;
                }
            }
            output::Group piece = renderOne(c, skip, d);
            if (piece.children.empty())
                continue;  // nothing but the author, who is already written
            if (m > 0) {
                // After a collapsed run, or a cite with its own locator, the group goes on
                // with the delimiter that follows collapsed cites.
                const bool afterRun = suffixRun || !cites[group[m - 1]].locator.isEmpty();
                appendPunctuated(text, afterRun && collapsing ? afterCollapse : groupDelimiter,
                                 piq);
            }
            suffixRun = false;
            appendPunctuated(text, std::move(piece), piq);
            // Rendered without names even for the group's first cite, which printed them, because
            // the next cite is compared with its names skipped.
            Disambiguation bare = d;
            bare.yearSuffix = 0;
            previousBare = bySuffix ? output::plainText(renderOne(c, true, bare)) : QString();
            previousSuffix = d.yearSuffix;
            ranging = false;
        }
        if (g > 0) {
            // Collapsed by year, authors always part with the after-collapse delimiter; by
            // year suffix, only after a group that collapsed.
            const bool afterGroup =
                collapse == Collapse::Year || (groups[g - 1].size() > 1 && collapsing);
            appendPunctuated(out, afterGroup ? afterCollapse : delimiter, piq);
        }
        appendPunctuated(out, std::move(text), piq);
    }
    return out;
}

}  // namespace quillmere::styles
