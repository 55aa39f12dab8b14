#include "input_markup.h"

#include "markup.h"

#include <vector>

namespace quillmere::styles {
namespace {

struct Tag {
    const char16_t* text;
    char16_t mark;                        // 0: a closing </span>
    bool closing;
};

constexpr Tag kTags[] = {
    {u"<i>", mark::ItalicOn, false},     {u"</i>", mark::ItalicOff, true},
    {u"<b>", mark::BoldOn, false},       {u"</b>", mark::BoldOff, true},
    {u"<sup>", mark::SupOn, false},      {u"</sup>", mark::SupOff, true},
    {u"<sub>", mark::SubOn, false},      {u"</sub>", mark::SubOff, true},
    {u"<sc>", mark::SmallCapsOn, false}, {u"</sc>", mark::SmallCapsOff, true},
    {u"<span style=\"font-variant:small-caps;\">", mark::SmallCapsOn, false},
    {u"<span style=\"font-variant: small-caps;\">", mark::SmallCapsOn, false},
    {u"<span class=\"nocase\">", mark::NoCaseOn, false},
    {u"</span>", 0, true},
};

bool wordChar(QChar c) { return c.isLetterOrNumber(); }

}  // namespace

QString markInput(const QString& text)
{
    bool plainText = true;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'<' || u == u'"' || u == u'\'' || u == u'\u201C' || u == u'\u2018'
            || u == u'\u201D' || mark::isMark(c)) {
            plainText = false;
            break;
        }
    }
    if (plainText)
        return text;

    QString out;
    out.reserve(text.size() + 8);
    std::vector<char16_t> open;           // marks opened, to close spans and drop strays
    bool doubleOpen = false, singleOpen = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (mark::isMark(c))
            continue;
        if (c == u'<') {
            bool matched = false;
            for (const Tag& tag : kTags) {
                const QStringView t(tag.text);
                if (QStringView(text).mid(i, t.size()) != t)
                    continue;
                if (!tag.closing) {
                    out += QChar(tag.mark);
                    open.push_back(tag.mark);
                    matched = true;
                } else {
                    const char16_t want = tag.mark ? char16_t(tag.mark - 1) : 0;
                    for (auto it = open.rbegin(); it != open.rend(); ++it) {
                        const bool isSpan = *it == mark::SmallCapsOn || *it == mark::NoCaseOn;
                        if ((want && *it == want) || (!want && isSpan)) {
                            out += QChar(char16_t(*it + 1));
                            open.erase(std::next(it).base());
                            break;
                        }
                    }
                    matched = true;
                }
                i += t.size() - 1;
                break;
            }
            if (matched)
                continue;
            out += c;
            continue;
        }
        const QChar before = i > 0 ? text.at(i - 1) : QChar();
        const QChar after = i + 1 < n ? text.at(i + 1) : QChar();
        if (c == u'"') {
            if (!doubleOpen && !after.isSpace() && !after.isNull()) {
                out += QChar(mark::QuoteOn);
                doubleOpen = true;
            } else if (doubleOpen) {
                out += QChar(mark::QuoteOff);
                doubleOpen = false;
            } else {
                out += c;
            }
        } else if (c == u'\u201C') {
            out += QChar(mark::QuoteOn);
            doubleOpen = true;
        } else if (c == u'\u201D' && doubleOpen) {
            out += QChar(mark::QuoteOff);
            doubleOpen = false;
        } else if (c == u'\'' || c == u'\u2018' || c == u'\u2019') {
            if (wordChar(before) && (wordChar(after) || !singleOpen)) {
                out += QChar(u'\u2019');   // an apostrophe
            } else if (!singleOpen && c != u'\u2019' && wordChar(after)) {
                out += QChar(mark::QuoteOn);
                singleOpen = true;
            } else if (singleOpen) {
                out += QChar(mark::QuoteOff);
                singleOpen = false;
            } else {
                out += QChar(u'\u2019');
            }
        } else {
            out += c;
        }
    }
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        out += QChar(char16_t(*it + 1));
    if (doubleOpen)
        out += QChar(mark::QuoteOff);
    if (singleOpen)
        out += QChar(mark::QuoteOff);
    return out;
}

}  // namespace quillmere::styles
