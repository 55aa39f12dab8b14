/*
 * Recases a fragment of the output tree as one running text, so that a word split over several
 * literals is still seen as one word. applyTextCase gathers the literals into a CaseText, change
 * picks the rule, wordsOf cuts the text into words where a rule needs them, and the result is
 * dealt back to the same literals by length. That last step rests on one rule kept throughout:
 * characters are replaced one for one, never added or removed. No-case groups travel along as a
 * flag per character and as the edges where words must break.
 */
#include "text_case.h"

#include <QSet>

#include <algorithm>

namespace quillmere::styles {
namespace {

// The entries are lowercase and the lookup is exact, so callers lower a word before they ask. A
// word keeps its punctuation, which is why "vs." and "v." stand beside "vs" and "v".
const QSet<QString>& stopWords()
{
    static const QSet<QString> words = [] {
        QSet<QString> s;
        for (const char16_t* w :
             {u"a",      u"about",   u"above",  u"across",  u"after",   u"against", u"along",
              u"amid",   u"among",   u"an",     u"and",     u"around",  u"as",      u"at",
              u"before", u"behind",  u"below",  u"beneath", u"beside",  u"between", u"beyond",
              u"but",    u"by",      u"down",   u"during",  u"except",  u"for",     u"from",
              u"in",     u"inside",  u"into",   u"like",    u"near",    u"nor",     u"of",
              u"off",    u"on",      u"onto",   u"or",      u"out",     u"over",    u"per",
              u"since",  u"so",      u"than",   u"the",     u"through", u"till",    u"to",
              u"toward", u"towards", u"under",  u"until",   u"up",      u"upon",    u"versus",
              u"via",    u"with",    u"within", u"without", u"yet",     u"vs.",     u"v.",
              u"vs",     u"v",       u"de",     u"d\u2019", u"von",     u"van"})
            s.insert(QString::fromUtf16(w));
        return s;
    }();
    return words;
}

// The text of a fragment's literals in order, and for each character whether it sits in a
// no-case group; where such a group opens or closes, a word ends.
struct CaseText {
    QString text;
    // Runs parallel to text, one flag per QChar; code that indexes one by a position in the other
    // needs both to have the same length.
    std::vector<bool> noCase;
    std::vector<qsizetype> edges;  // ascending
};

// A word of the text: where it starts and ends, and whether case changes may touch it.
struct Word {
    qsizetype begin, end;
    bool protectedWord;
};

// A hyphen does not separate: "well-known" is one word here, and titleCase looks at its parts
// itself.
bool separates(QChar c) { return c.isSpace() || c == u'/' || c == u'\u2014'; }

std::vector<Word> wordsOf(const CaseText& t)
{
    std::vector<Word> words;
    const QString& s = t.text;
    auto edge = t.edges.begin();
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        if (separates(s.at(i))) {
            ++i;
            continue;
        }
        // The flag of the first character can stand for the whole word because the word also stops
        // at the next edge. With "DNA" in a no-case group, "DNAs" gives the protected word "DNA"
        // and the free word "s".
        Word w{i, i, t.noCase[size_t(i)]};
        // The iterator carries on from the previous word, as both the edges and i only move
        // forwards.
        while (edge != t.edges.end() && *edge <= i)
            ++edge;
        const qsizetype stop = edge == t.edges.end() ? n : *edge;
        while (i < stop && !separates(s.at(i)))
            ++i;
        w.end = i;
        words.push_back(w);
    }
    return words;
}

QStringView wordText(const QString& s, const Word& w)
{
    return QStringView(s).mid(w.begin, w.end - w.begin);
}

// `latinOnly`: title case is English, so a Greek letter such as the β of "β-carotene" stays.
void upperFirst(QString& s, const Word& w, bool latinOnly = false)
{
    // Opening punctuation is passed over to reach the letter, but a digit ends the search: "(see"
    // becomes "(See" while "3rd" stays.
    for (qsizetype i = w.begin; i < w.end; ++i) {
        if (s.at(i).isLetter()) {
            if (!latinOnly || s.at(i).script() == QChar::Script_Latin || s.at(i).unicode() < 0x80)
                s[i] = s.at(i).toUpper();
            return;
        }
        if (s.at(i).isLetterOrNumber())
            return;
    }
}

// "eLife" and "iPhone" are written as they are: only a lowercase word is capitalised.
bool hasInnerCapital(const QString& s, const Word& w)
{
    const QStringView text = wordText(s, w);
    return std::any_of(text.begin() + std::min<qsizetype>(1, text.size()), text.end(),
                       [](QChar c) { return c.isUpper(); });
}

void capitalize(QString& s, const Word& w)
{
    if (!w.protectedWord && !hasInnerCapital(s, w))
        upperFirst(s, w);
}

// Works on single QChars, since QString::toUpper may lengthen a text ("ß" becomes "SS") and every
// later position would shift.
void changeAll(CaseText& t, bool upper)
{
    for (qsizetype i = 0; i < t.text.size(); ++i)
        if (!t.noCase[size_t(i)])
            t.text[i] = upper ? t.text.at(i).toUpper() : t.text.at(i).toLower();
}

// Characters without case are ignored, but at least one capital is needed: "NASA 2020" passes,
// "2020" does not.
bool isAllUpper(const QString& s)
{
    bool letters = false;
    for (QChar c : s) {
        if (c.isLower())
            return false;
        letters = letters || c.isUpper();
    }
    return letters;
}

void titleCase(CaseText& t)
{
    QString& s = t.text;
    const std::vector<Word> words = wordsOf(t);
    // The first word counts as following a colon, so a leading stop word is capitalised too.
    bool afterColon = true;
    for (size_t k = 0; k < words.size(); ++k) {
        const Word& w = words[k];
        const QString text = wordText(s, w).toString();
        const bool first = afterColon;
        // Set before the skips below, so a protected or mixed word ending in a colon still opens a
        // new phrase. The length test keeps an initial such as "J." from doing so.
        afterColon = text.endsWith(u':') || text.endsWith(u'?') || text.endsWith(u'!')
                     || (text.endsWith(u'.') && text.size() > 2);
        if (w.protectedWord)
            continue;
        bool mixed = false;
        for (qsizetype i = 1; i < text.size(); ++i)
            if (text.at(i).isUpper())
                mixed = true;
        if (mixed)
            continue;
        const bool last = k + 1 == words.size();
        if (!first && !last && stopWords().contains(text.toLower())) {
            for (qsizetype i = w.begin; i < w.end; ++i)
                s[i] = s.at(i).toLower();
            continue;
        }
        upperFirst(s, w, true);
        // Each part of a hyphenated word is a word of its own: "Out-of-Fashion".
        const QChar lead = s.at(w.begin);
        // Only a word that begins with a letter has its parts raised: "3-dimensional" keeps its
        // small d.
        for (qsizetype i = w.begin; i < w.end && lead.isLetter(); ++i) {
            if (s.at(i) != u'-')
                continue;
            qsizetype e = i + 1;
            while (e < w.end && s.at(e) != u'-')
                ++e;
            const Word sub{i + 1, e, false};
            if (!stopWords().contains(wordText(s, sub).toString().toLower()))
                upperFirst(s, sub, true);
        }
    }
}

void change(CaseText& t, TextCase textCase, bool english)
{
    switch (textCase) {
    case TextCase::Lowercase:
        changeAll(t, false);
        break;
    case TextCase::Uppercase:
        changeAll(t, true);
        break;
    case TextCase::CapitalizeFirst: {
        const auto words = wordsOf(t);
        if (!words.empty())
            capitalize(t.text, words.front());
        break;
    }
    case TextCase::CapitalizeAll:
        for (const Word& w : wordsOf(t))
            capitalize(t.text, w);
        break;
    case TextCase::Sentence: {
        if (!english)
            break;
        // Lowering comes first because capitalize leaves a word with inner capitals alone: "THE
        // END" becomes "the end", then "The end". Text in mixed case keeps its other capitals.
        if (isAllUpper(t.text))
            changeAll(t, false);
        const auto words = wordsOf(t);
        if (!words.empty())
            capitalize(t.text, words.front());
        break;
    }
    case TextCase::Title:
        if (english)
            titleCase(t);
        break;
    case TextCase::None:
        break;
    }
}

}  // namespace

void applyTextCase(output::Group& fragment, TextCase textCase, bool english)
{
    if (textCase == TextCase::None)
        return;
    CaseText t;
    // These point into the fragment, which must keep its literals in place until they are written
    // back below.
    std::vector<QString*> literals;
    // A depth and not a flag, so that leaving an inner no-case group does not end the outer one.
    int noCaseDepth = 0;
    output::walk(
        fragment,
        [&](output::Group& g) {
            if (g.look.noCase) {
                t.edges.push_back(t.text.size());
                ++noCaseDepth;
            }
        },
        [&](QString& text) {
            t.text += text;
            t.noCase.insert(t.noCase.end(), size_t(text.size()), noCaseDepth > 0);
            literals.push_back(&text);
        },
        [&](output::Group& g) {
            if (g.look.noCase) {
                t.edges.push_back(t.text.size());
                --noCaseDepth;
            }
        });
    change(t, textCase, english);
    // Case changes keep every character's place, so each literal takes its stretch back.
    qsizetype at = 0;
    // With "the " and "cell" in title case, "The Cell" is dealt back as the 4 characters from 0
    // and the 4 from 4.
    for (QString* literal : literals) {
        *literal = t.text.mid(at, literal->size());
        at += literal->size();
    }
}

}  // namespace quillmere::styles
