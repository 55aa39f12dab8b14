#include "names.h"

#include "markup.h"
#include "renderer.h"

#include <algorithm>

namespace quillmere::styles {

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
        if (given.at(i) == u'-' && i > 0 && !given.at(i - 1).isSpace()) {
            qsizetype j = i + 1;
            while (j < n && mark::isMark(given.at(j)))
                ++j;
            if (j < n && given.at(j).isLower()) {
                while (j < n && !given.at(j).isSpace() && given.at(j) != u'.'
                       && given.at(j) != u'-')
                    ++j;
                i = j - 1;
                continue;
            }
        }
        out += given.at(i);
    }
    return out;
}

}  // namespace

QString initialize(const QString& givenName, const QString& with, bool hyphen, bool all)
{
    const QString given = all ? withoutLowercaseParts(givenName) : givenName;
    // Words, single letters and abbreviations ("Ph.") with what follows each: a space, a
    // period or a hyphen. Every name of every rendering passes here, so the pieces are views
    // appended straight to the result.
    const QStringView withMark = QStringView(with).trimmed();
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
        const bool period = i < n && given.at(i) == u'.';
        qsizetype j = i;
        while (j < n && given.at(j) == u'.')
            ++j;
        const bool hyphenAfter = j < n && given.at(j) == u'-';
        const bool initialLetter = token.size() == 1 && token.at(0).isLetter();
        const bool lowercase = token.at(0).isLower();
        const bool asInitial = initialLetter || (period && !lowercase) || (all && !lowercase);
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
        if (asInitial && !hyphenAfter)
            out += spacingAfter;
        if (!asInitial && !hyphenAfter)
            out += u' ';
        if (hyphenAfter && (hyphen || !asInitial))
            out += u'-';
        i = hyphenAfter ? j + 1 : j;
    }
    return out.trimmed();
}

namespace {

DelimiterRule delimiterRuleOf(const QString& value)
{
    return value == u"always"                ? DelimiterRule::Always
           : value == u"never"               ? DelimiterRule::Never
           : value == u"after-inverted-name" ? DelimiterRule::AfterInvertedName
                                             : DelimiterRule::Contextual;
}

}  // namespace

QString Renderer::initials(const QString& given, const NameOptions& o)
{
    return initialize(given, o.initializeWith, o.initializeWithHyphen, o.initialize);
}

const NameOptions& Renderer::nameOptions(const Node* nameNode)
{
    const bool subsequent = !bibliography_ && cite_ && cite_->position != Position::First;
    const NameOptionsKey key{nameNode, subsequent, sortMode_ ? sortNameOptions_ : nullptr};
    const auto it = nameOptions_.find(key);
    if (it != nameOptions_.end())
        return it->second;
    return nameOptions_.emplace(key, resolveNameOptions(nameNode)).first->second;
}

NameOptions Renderer::resolveNameOptions(const Node* nameNode) const
{
    NameOptions o;
    auto read = [&](const auto& a, bool inherited) {
        auto get = [&](const char16_t* key, const char16_t* inheritedKey = nullptr) -> QString {
            const QString k = QString::fromUtf16(inherited && inheritedKey ? inheritedKey : key);
            return a.value(k);
        };
        if (QString v = get(u"and"); !v.isEmpty())
            o.andWord = v == u"symbol" ? QStringLiteral("&") : locale_.text(QStringLiteral("and"));
        if (a.contains(QString::fromUtf16(inherited ? u"name-delimiter" : u"delimiter")))
            o.delimiter = get(u"delimiter", u"name-delimiter");
        if (QString v = get(u"delimiter-precedes-et-al"); !v.isEmpty())
            o.precedesEtAl = delimiterRuleOf(v);
        if (QString v = get(u"delimiter-precedes-last"); !v.isEmpty())
            o.precedesLast = delimiterRuleOf(v);
        if (QString v = get(u"et-al-min"); !v.isEmpty())
            o.etAlMin = v.toInt();
        if (QString v = get(u"et-al-use-first"); !v.isEmpty()) {
            o.etAlUseFirst = v.toInt();
            o.hasEtAlUseFirst = true;
        }
        if (QString v = get(u"et-al-use-last"); !v.isEmpty())
            o.etAlUseLast = v == u"true";
        if (!bibliography_ && cite_ && cite_->position != Position::First) {
            if (QString v = get(u"et-al-subsequent-min"); !v.isEmpty())
                o.etAlMin = v.toInt();
            if (QString v = get(u"et-al-subsequent-use-first"); !v.isEmpty()) {
                o.etAlUseFirst = v.toInt();
                o.hasEtAlUseFirst = true;
            }
        }
        if (QString v = get(u"form", u"name-form"); !v.isEmpty())
            o.form = v == u"short"   ? NameForm::Short
                     : v == u"count" ? NameForm::Count
                                     : NameForm::Long;
        if (QString v = get(u"initialize"); !v.isEmpty())
            o.initialize = v != u"false";
        if (a.contains(QStringLiteral("initialize-with"))) {
            o.hasInitializeWith = true;
            o.initializeWith = a.value(QStringLiteral("initialize-with"));
        }
        if (QString v = get(u"name-as-sort-order"); !v.isEmpty())
            o.nameAsSortOrder = v == u"all"     ? SortOrder::All
                                : v == u"first" ? SortOrder::First
                                                : SortOrder::None;
        if (a.contains(QStringLiteral("sort-separator")))
            o.sortSeparator = a.value(QStringLiteral("sort-separator"));
    };
    read(section_.options, true);
    if (QString v = section_.options.value(QStringLiteral("demote-non-dropping-particle"));
        !v.isEmpty())
        o.demote = v == u"never"       ? Demote::Never
                   : v == u"sort-only" ? Demote::SortOnly
                                       : Demote::DisplayAndSort;
    o.initializeWithHyphen =
        section_.options.value(QStringLiteral("initialize-with-hyphen")) != u"false";
    if (nameNode) {
        read(nameNode->attributes, false);
        for (const Node& part : nameNode->children) {
            if (part.kind != NodeKind::NamePart)
                continue;
            if (part.attribute(QStringLiteral("name")) == u"family")
                o.familyPart = &part;
            else if (part.attribute(QStringLiteral("name")) == u"given")
                o.givenPart = &part;
        }
    }
    if (sortMode_ && sortNameOptions_) {
        const Options& s = *sortNameOptions_;
        if (s.contains(QStringLiteral("names-min")))
            o.etAlMin = s.value(QStringLiteral("names-min")).toInt();
        if (s.contains(QStringLiteral("names-use-first"))) {
            o.etAlUseFirst = s.value(QStringLiteral("names-use-first")).toInt();
            o.hasEtAlUseFirst = true;
        }
        if (s.contains(QStringLiteral("names-use-last")))
            o.etAlUseLast = s.value(QStringLiteral("names-use-last")) == u"true";
    }
    return o;
}

}  // namespace quillmere::styles
