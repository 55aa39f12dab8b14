/*
 * Shortens given names to initials and settles which name options are in force for one name
 * element. Options are laid down in layers, each over the last: the defaults, the section's
 * attributes, the name element's own, and in sort mode the sort key's cut. The result is kept in a
 * cache that the renderer asks first, so resolving runs once for each distinct key. The initials
 * are made by a free function that knows nothing of the renderer and gets its separator and
 * switches from those resolved options.
 */
#include "names.h"

#include "markup.h"
#include "renderer.h"

#include <algorithm>

namespace quillmere::styles {

// One matching code unit anywhere in the family name is enough, and the given name is not looked
// at. An empty family name gives false.
bool usesFamilyFirstScript(const PersonName& name)
{
    // Han (with its extensions, whose surrogates lead with D840 to D87F), kana and Hangul.
    auto asian = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x1100 && u <= 0x11FF) || (u >= 0x2E80 && u <= 0x2FDF)
               || (u >= 0x3040 && u <= 0x30FF) || (u >= 0x3130 && u <= 0x318F)
               || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xAC00 && u <= 0xD7AF)
               || (u >= 0xD840 && u <= 0xD87F) || (u >= 0xF900 && u <= 0xFAFF);
    };
    return std::any_of(name.family.begin(), name.family.end(), asian);
}

namespace {

// "Min-ho" is one name, initialised "M.": a part after a hyphen that starts in lower case
// goes with its hyphen.
QString withoutLowercaseParts(const QString& given)
{
    QString out;
    out.reserve(given.size());
    const qsizetype n = given.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A hyphen at the very start or after a space joins nothing, so it is kept along with what
        // follows it.
        if (given.at(i) == u'-' && i > 0 && !given.at(i - 1).isSpace()) {
            qsizetype j = i + 1;
            while (j < n && mark::isMark(given.at(j)))
                ++j;
            if (j < n && given.at(j).isLower()) {
                while (j < n && !given.at(j).isSpace() && given.at(j) != u'.'
                       && given.at(j) != u'-')
                    ++j;
                // The loop's own increment then lands on the character that ended the part, which
                // is still to be copied or, if a hyphen, tested in turn. In "Min-ho Kim" the
                // hyphen at 3 moves i to 5, the next round copies the space at 6, and the result
                // is "Min Kim".
                i = j - 1;
                continue;
            }
        }
        out += given.at(i);
    }
    return out;
}

}  // namespace

// With ". " as the separator and `all` set, "John Paul" gives "J. P."; with `all` unset, "John R"
// gives "John R.", since only single letters and capitalised abbreviations are then treated as
// initials. With "." and `hyphen` set, "Jean-Pierre" gives "J.-P.".
QString initialize(const QString& givenName, const QString& with, bool hyphen, bool all)
{
    const QString given = all ? withoutLowercaseParts(givenName) : givenName;
    // Words, single letters and abbreviations ("Ph.") with what follows each: a space, a
    // period or a hyphen. Every name of every rendering passes here, so the pieces are views
    // appended straight to the result.
    const QStringView withMark = QStringView(with).trimmed();
    // The space that ends the separator is held apart from its visible mark, because it has to be
    // left out before a hyphen that is kept.
    const QStringView spacingAfter = QStringView(with).mid(withMark.size());
    QString out;
    out.reserve(given.size() + 8);
    const qsizetype n = given.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && (given.at(i).isSpace() || given.at(i) == u'.'))
            ++i;
        const qsizetype start = i;
        while (i < n && !given.at(i).isSpace() && given.at(i) != u'.' && given.at(i) != u'-')
            ++i;
        // Nothing was read: either the text has run out or a hyphen stands where a word should
        // start. The step drops that hyphen and keeps the loop from standing still.
        if (i == start) {
            ++i;
            continue;
        }
        // Marks around a word ("<b>John</b>") stay around its initial.
        const QStringView word = QStringView(given).mid(start, i - start);
        qsizetype lead = 0, tail = word.size();
        while (lead < tail && mark::isMark(word.at(lead)))
            ++lead;
        while (tail > lead && mark::isMark(word.at(tail - 1)))
            --tail;
        if (lead == tail) {
            out += word;
            continue;
        }
        const QStringView token = word.mid(lead, tail - lead);
        // Read before the periods are passed over, as the hyphen test below looks behind the whole
        // run of them.
        const bool period = i < n && given.at(i) == u'.';
        qsizetype j = i;
        while (j < n && given.at(j) == u'.')
            ++j;
        const bool hyphenAfter = j < n && given.at(j) == u'-';
        const bool initialLetter = token.size() == 1 && token.at(0).isLetter();
        const bool lowercase = token.at(0).isLower();
        // A longer word in lower case, such as "de", is no initial even when `all` is set, and is
        // written whole.
        const bool asInitial = initialLetter || (period && !lowercase) || (all && !lowercase);
        // An initial may have left no space behind it: with "." as the separator, "John de" would
        // otherwise come out as "J.de".
        if (!asInitial && !out.isEmpty() && !out.endsWith(u' ') && !out.endsWith(u'-'))
            out += u' ';
        out += word.left(lead);
        if (initialLetter) {
            out += token.toString().toUpper();
        } else if (period && !lowercase) {
            out += token;
        } else if (asInitial) {
            out += token.at(0).toUpper();
            // "TSerendorjiin" is written "Ts.": its first sound takes two letters.
            if (token.size() > 2 && token.at(0).isUpper() && token.at(1).isUpper()
                && token.at(2).isLower())
                out += token.at(1).toLower();
        } else {
            out += token;
        }
        if (asInitial)
            out += withMark;
        out += word.mid(tail);
        // Without the hyphen, the initials of "Jean-Pierre" are spaced as any two: "J P".
        if (asInitial && (!hyphenAfter || !hyphen))
            out += spacingAfter;
        if (!asInitial && !hyphenAfter)
            out += u' ';
        // A hyphen after a word written whole stays even when `hyphen` is false, which governs
        // initials only.
        if (hyphenAfter && (hyphen || !asInitial))
            out += u'-';
        i = hyphenAfter ? j + 1 : j;
    }
    return out.trimmed();
}

// An unset o.initialize does not switch this off: single letters and abbreviations still get the
// separator.
QString Renderer::initials(const QString& given, const NameOptions& o)
{
    return initialize(given, o.initializeWith, o.initializeWithHyphen, o.initialize);
}

const NameOptions& Renderer::nameOptions(const Node* nameNode)
{
    const bool subsequent = !bibliography_ && cite_ && cite_->position != Position::First;
    // The key has to tell apart whatever changes the result from call to call. Outside sort mode
    // the cut is left null, as resolving ignores it there.
    const NameOptionsKey key{nameNode, subsequent, sortMode_ ? sortNamesCut_ : nullptr};
    const auto it = nameOptions_.find(key);
    if (it != nameOptions_.end())
        return it->second;
    return nameOptions_.emplace(key, resolveNameOptions(nameNode)).first->second;
}

NameOptions Renderer::resolveNameOptions(const Node* nameNode) const
{
    NameOptions o;
    // This has to be the same test as in nameOptions(), or an entry would be cached under the
    // wrong key.
    const bool subsequent = !bibliography_ && cite_ && cite_->position != Position::First;
    // The section's attributes, then the name's own over them.
    auto apply = [&](const NameAttributes& a) {
        if (a.andSymbol)
            o.andWord = *a.andSymbol ? QStringLiteral("&") : locale_.text(QStringLiteral("and"));
        if (a.delimiter)
            o.delimiter = *a.delimiter;
        if (a.precedesEtAl)
            o.precedesEtAl = *a.precedesEtAl;
        if (a.precedesLast)
            o.precedesLast = *a.precedesLast;
        if (a.etAlMin)
            o.etAlMin = *a.etAlMin;
        if (a.etAlUseFirst) {
            o.etAlUseFirst = *a.etAlUseFirst;
            o.hasEtAlUseFirst = true;
        }
        if (a.etAlUseLast)
            o.etAlUseLast = *a.etAlUseLast;
        // Comes after the plain values so as to win over those of the same layer: with a minimum
        // of 4 and a subsequent minimum of 2, a repeated cite uses 2.
        if (subsequent) {
            if (a.etAlSubsequentMin)
                o.etAlMin = *a.etAlSubsequentMin;
            if (a.etAlSubsequentUseFirst) {
                o.etAlUseFirst = *a.etAlSubsequentUseFirst;
                o.hasEtAlUseFirst = true;
            }
        }
        if (a.form)
            o.form = *a.form;
        if (a.initialize)
            o.initialize = *a.initialize;
        if (a.initializeWith) {
            o.hasInitializeWith = true;
            o.initializeWith = *a.initializeWith;
        }
        if (a.nameAsSortOrder)
            o.nameAsSortOrder = *a.nameAsSortOrder;
        if (a.sortSeparator)
            o.sortSeparator = *a.sortSeparator;
    };
    apply(section_.names.name);
    o.demote = section_.names.demote;
    o.initializeWithHyphen = section_.names.initializeWithHyphen;
    if (nameNode) {
        if (nameNode->nameAttributes)
            apply(*nameNode->nameAttributes);
        // The options keep pointers to these children, so the style's nodes must outlive every
        // cached entry. Of two parts of the same kind the later one counts.
        for (const Node& part : nameNode->children) {
            if (part.kind != NodeKind::NamePart)
                continue;
            (part.givenPart ? o.givenPart : o.familyPart) = &part;
        }
    }
    // Applied last, so that the sort key's limits win even over the name element's own; a limit
    // the key does not give stays as resolved.
    if (sortMode_ && sortNamesCut_) {
        const NamesCut& cut = *sortNamesCut_;
        if (cut.min)
            o.etAlMin = *cut.min;
        if (cut.useFirst) {
            o.etAlUseFirst = *cut.useFirst;
            o.hasEtAlUseFirst = true;
        }
        if (cut.useLast)
            o.etAlUseLast = *cut.useLast;
    }
    return o;
}

}  // namespace quillmere::styles
