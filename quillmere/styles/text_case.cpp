#include "text_case.h"

#include "markup.h"

#include <QSet>

#include <algorithm>

namespace quillmere::styles {
namespace {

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

// A word of the text: where it starts and ends, and whether case changes may touch it.
struct Word {
    qsizetype begin, end;
    bool protectedWord;
};

std::vector<Word> wordsOf(const QString& s)
{
    std::vector<Word> words;
    int nocase = 0;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const QChar c = s.at(i);
        if (c.unicode() == mark::NoCaseOn) {
            ++nocase;
            ++i;
            continue;
        }
        if (c.unicode() == mark::NoCaseOff) {
            nocase = std::max(0, nocase - 1);
            ++i;
            continue;
        }
        if (mark::isMark(c) || c.isSpace() || c == u'/' || c == u'\u2014') {
            ++i;
            continue;
        }
        Word w{i, i, nocase > 0};
        while (i < n) {
            const QChar d = s.at(i);
            if (d.isSpace() || d == u'/' || d == u'\u2014' || d.unicode() == mark::NoCaseOn
                || d.unicode() == mark::NoCaseOff)
                break;
            ++i;
        }
        w.end = i;
        words.push_back(w);
    }
    return words;
}

QString visibleWord(const QString& s, const Word& w)
{
    return mark::plain(QStringView(s).mid(w.begin, w.end - w.begin));
}

// `latinOnly`: title case is English, so a Greek letter such as the β of "β-carotene" stays.
void upperFirst(QString& s, const Word& w, bool latinOnly = false)
{
    for (qsizetype i = w.begin; i < w.end; ++i) {
        if (mark::isMark(s.at(i)))
            continue;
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
    const QString text = visibleWord(s, w);
    return std::any_of(text.begin() + std::min<qsizetype>(1, text.size()), text.end(),
                       [](QChar c) { return c.isUpper(); });
}

void capitalize(QString& s, const Word& w)
{
    if (!w.protectedWord && !hasInnerCapital(s, w))
        upperFirst(s, w);
}

void changeAll(QString& s, bool upper)
{
    int nocase = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.unicode() == mark::NoCaseOn)
            ++nocase;
        else if (c.unicode() == mark::NoCaseOff)
            nocase = std::max(0, nocase - 1);
        else if (!nocase && !mark::isMark(c))
            s[i] = upper ? c.toUpper() : c.toLower();
    }
}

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

void titleCase(QString& s)
{
    const std::vector<Word> words = wordsOf(s);
    bool afterColon = true;
    for (size_t k = 0; k < words.size(); ++k) {
        const Word& w = words[k];
        const QString text = visibleWord(s, w);
        const bool first = afterColon;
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
                if (!mark::isMark(s.at(i)))
                    s[i] = s.at(i).toLower();
            continue;
        }
        upperFirst(s, w, true);
        // Each part of a hyphenated word is a word of its own: "Out-of-Fashion".
        const QChar lead = mark::firstVisible(QStringView(s).mid(w.begin, w.end - w.begin));
        for (qsizetype i = w.begin; i < w.end && lead.isLetter(); ++i) {
            if (s.at(i) != u'-')
                continue;
            qsizetype e = i + 1;
            while (e < w.end && s.at(e) != u'-')
                ++e;
            const Word sub{i + 1, e, false};
            if (!stopWords().contains(visibleWord(s, sub).toLower()))
                upperFirst(s, sub, true);
        }
    }
}

}  // namespace

QString applyTextCase(const QString& marked, TextCase textCase, bool english)
{
    if (textCase == TextCase::None || marked.isEmpty())
        return marked;
    QString s = marked;
    switch (textCase) {
    case TextCase::Lowercase:
        changeAll(s, false);
        break;
    case TextCase::Uppercase:
        changeAll(s, true);
        break;
    case TextCase::CapitalizeFirst: {
        const auto words = wordsOf(s);
        if (!words.empty())
            capitalize(s, words.front());
        break;
    }
    case TextCase::CapitalizeAll:
        for (const Word& w : wordsOf(s))
            capitalize(s, w);
        break;
    case TextCase::Sentence: {
        if (!english)
            break;
        if (isAllUpper(mark::plain(s)))
            changeAll(s, false);
        const auto words = wordsOf(s);
        if (!words.empty())
            capitalize(s, words.front());
        break;
    }
    case TextCase::Title:
        if (english)
            titleCase(s);
        break;
    case TextCase::None:
        break;
    }
    return s;
}

void applyTextCase(output::Group& fragment, TextCase textCase, bool english)
{
    if (textCase == TextCase::None)
        return;
    // The words run across literals; a no-case group bounds them as its marks would.
    QString text;
    std::vector<QString*> literals;
    output::walk(
        fragment,
        [&](output::Group& g) {
            if (g.look.noCase)
                text += QChar(mark::NoCaseOn);
        },
        [&](QString& t) {
            text += t;
            literals.push_back(&t);
        },
        [&](output::Group& g) {
            if (g.look.noCase)
                text += QChar(mark::NoCaseOff);
        });
    const QString changed = applyTextCase(text, textCase, english);
    // Case changes keep every character's place, so each literal takes its stretch back.
    qsizetype at = 0;
    for (QString* literal : literals) {
        while (mark::isMark(changed.at(at)))
            ++at;
        for (QChar& c : *literal)
            c = changed.at(at++);
    }
}

}  // namespace quillmere::styles
