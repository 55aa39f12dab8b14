#include "input_markup.h"

#include "markup.h"

#include <vector>

namespace quillmere::styles {
namespace {

// A span that undoes every look around it: italic, bold and small caps at once.
constexpr char16_t kNoDecoration = 0xFFFF;

struct Tag {
    const char16_t* text;
    char16_t mark;  // 0: a closing </span>
    bool closing;
};

constexpr Tag kTags[] = {
    {u"<i>", mark::ItalicOn, false},
    {u"</i>", mark::ItalicOff, true},
    {u"<b>", mark::BoldOn, false},
    {u"</b>", mark::BoldOff, true},
    {u"<sup>", mark::SupOn, false},
    {u"</sup>", mark::SupOff, true},
    {u"<sub>", mark::SubOn, false},
    {u"</sub>", mark::SubOff, true},
    {u"<sc>", mark::SmallCapsOn, false},
    {u"</sc>", mark::SmallCapsOff, true},
    {u"<span style=\"font-variant:small-caps;\">", mark::SmallCapsOn, false},
    {u"<span style=\"font-variant: small-caps;\">", mark::SmallCapsOn, false},
    {u"<span class=\"nocase\">", mark::NoCaseOn, false},
    {u"<span class=\"nodecor\">", kNoDecoration, false},
    {u"</span>", 0, true},
};

bool wordChar(QChar c) { return c.isLetterOrNumber(); }

// Small caps, superscript and subscript from the field keep their case under text-case.
bool keepsCase(char16_t m)
{
    return m == mark::SmallCapsOn || m == mark::SupOn || m == mark::SubOn;
}

// Superscript letters and digits that locales use in ordinals ("1ʳᵉ"), written as a
// superscript of the plain character so that every writer can show them.
constexpr std::pair<char16_t, char16_t> kSuperscripts[] = {
    {u'\u00AA', u'a'},      {u'\u00B2', u'2'},      {u'\u00B3', u'3'},      {u'\u00B9', u'1'},
    {u'\u00BA', u'o'},      {u'\u02B0', u'h'},      {u'\u02B1', u'\u0266'}, {u'\u02B2', u'j'},
    {u'\u02B3', u'r'},      {u'\u02B4', u'\u0279'}, {u'\u02B5', u'\u027B'}, {u'\u02B6', u'\u0281'},
    {u'\u02B7', u'w'},      {u'\u02B8', u'y'},      {u'\u02E0', u'\u0263'}, {u'\u02E1', u'l'},
    {u'\u02E2', u's'},      {u'\u02E3', u'x'},      {u'\u02E4', u'\u0295'}, {u'\u1D2C', u'A'},
    {u'\u1D2D', u'\u00C6'}, {u'\u1D2E', u'B'},      {u'\u1D30', u'D'},      {u'\u1D31', u'E'},
    {u'\u1D32', u'\u018E'}, {u'\u1D33', u'G'},      {u'\u1D34', u'H'},      {u'\u1D35', u'I'},
    {u'\u1D36', u'J'},      {u'\u1D37', u'K'},      {u'\u1D38', u'L'},      {u'\u1D39', u'M'},
    {u'\u1D3A', u'N'},      {u'\u1D3C', u'O'},      {u'\u1D3D', u'\u0222'}, {u'\u1D3E', u'P'},
    {u'\u1D3F', u'R'},      {u'\u1D40', u'T'},      {u'\u1D41', u'U'},      {u'\u1D42', u'W'},
    {u'\u1D43', u'a'},      {u'\u1D44', u'\u0250'}, {u'\u1D45', u'\u0251'}, {u'\u1D46', u'\u1D02'},
    {u'\u1D47', u'b'},      {u'\u1D48', u'd'},      {u'\u1D49', u'e'},      {u'\u1D4A', u'\u0259'},
    {u'\u1D4B', u'\u025B'}, {u'\u1D4C', u'\u025C'}, {u'\u1D4D', u'g'},      {u'\u1D4F', u'k'},
    {u'\u1D50', u'm'},      {u'\u1D51', u'\u014B'}, {u'\u1D52', u'o'},      {u'\u1D53', u'\u0254'},
    {u'\u1D54', u'\u1D16'}, {u'\u1D55', u'\u1D17'}, {u'\u1D56', u'p'},      {u'\u1D57', u't'},
    {u'\u1D58', u'u'},      {u'\u1D59', u'\u1D1D'}, {u'\u1D5A', u'\u026F'}, {u'\u1D5B', u'v'},
    {u'\u1D5C', u'\u1D25'}, {u'\u1D5D', u'\u03B2'}, {u'\u1D5E', u'\u03B3'}, {u'\u1D5F', u'\u03B4'},
    {u'\u1D60', u'\u03C6'}, {u'\u1D61', u'\u03C7'}, {u'\u2070', u'0'},      {u'\u2071', u'i'},
    {u'\u2074', u'4'},      {u'\u2075', u'5'},      {u'\u2076', u'6'},      {u'\u2077', u'7'},
    {u'\u2078', u'8'},      {u'\u2079', u'9'},      {u'\u207A', u'+'},      {u'\u207B', u'\u2212'},
    {u'\u207C', u'='},      {u'\u207D', u'('},      {u'\u207E', u')'},      {u'\u207F', u'n'},
    {u'\u3192', u'\u4E00'}, {u'\u3193', u'\u4E8C'}, {u'\u3194', u'\u4E09'}, {u'\u3195', u'\u56DB'},
    {u'\u3196', u'\u4E0A'}, {u'\u3197', u'\u4E2D'}, {u'\u3198', u'\u4E0B'}, {u'\u3199', u'\u7532'},
    {u'\u319A', u'\u4E59'}, {u'\u319B', u'\u4E19'}, {u'\u319C', u'\u4E01'}, {u'\u319D', u'\u5929'},
    {u'\u319E', u'\u5730'}, {u'\u319F', u'\u4EBA'}, {u'\u02C0', u'\u0294'}, {u'\u02C1', u'\u0295'},
    {u'\u06E5', u'\u0648'}, {u'\u06E6', u'\u064A'},
};

// The service and trade marks raise two letters each.
constexpr std::pair<char16_t, const char16_t*> kRaisedMarks[] = {{u'\u2120', u"SM"},
                                                                 {u'\u2122', u"TM"}};

const char16_t* raisedMark(QChar c)
{
    for (const auto& [sign, letters] : kRaisedMarks)
        if (sign == c.unicode())
            return letters;
    return nullptr;
}

char16_t superscriptBase(QChar c)
{
    const char16_t u = c.unicode();
    // Most text has none: only these few blocks are looked up.
    const bool candidate = u == 0x00AA || u == 0x00B2 || u == 0x00B3 || u == 0x00B9 || u == 0x00BA
                           || (u >= 0x02B0 && u <= 0x02E4) || (u >= 0x06E5 && u <= 0x06E6)
                           || (u >= 0x1D2C && u <= 0x1D61) || (u >= 0x2070 && u <= 0x2122)
                           || (u >= 0x3192 && u <= 0x319F);
    if (!candidate)
        return 0;
    for (const auto& [sup, base] : kSuperscripts)
        if (sup == u)
            return base;
    return 0;
}

}  // namespace

char16_t superscriptOf(QChar base)
{
    // The first of the table's characters for a letter: "ª" and "º" of the ordinals before
    // the phonetic ones.
    for (const auto& [sup, plain] : kSuperscripts)
        if (plain == base.unicode())
            return sup;
    return 0;
}

namespace {

enum class QuoteRole : std::uint8_t {
    Literal,
    Apostrophe,
    OpenDouble,
    CloseDouble,
    OpenSingle,
    CloseSingle
};

bool opensAfter(QChar before)
{
    return before.isNull() || before.isSpace() || before == u'(' || before == u'[' || before == u'{'
           || before == u'-' || before == u'/' || before == u'\u2014' || before == u'\u201C'
           || before == u'\u2018' || before == u'"' || before == u'\'' || before == u'>'
           || mark::isMark(before);
}

// Pairs the quotes of a field: an opening one needs a closing one after it, else it stays as
// written; a single quote inside a word is an apostrophe.
std::vector<QuoteRole> quoteRoles(const QString& text)
{
    std::vector<QuoteRole> roles(size_t(text.size()), QuoteRole::Literal);
    std::vector<std::pair<qsizetype, bool>> open;  // position, single
    auto closeIfOpen = [&](qsizetype i, bool single) {
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            // Quotes around nothing are none: "l'''" is a word and its apostrophes.
            if (it->second != single || it->first == i - 1)
                continue;
            // Straight quotes take the locale's outer quotes, curly single ones stay single.
            const bool curly = text.at(it->first) == u'\u2018';
            roles[size_t(it->first)] = curly ? QuoteRole::OpenSingle : QuoteRole::OpenDouble;
            roles[size_t(i)] = curly ? QuoteRole::CloseSingle : QuoteRole::CloseDouble;
            open.erase(std::next(it).base(), open.end());
            return true;
        }
        return false;
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        // Only quotes and apostrophes take a role: the rest need no look at their neighbours.
        if (c != u'"' && c != u'\u201C' && c != u'\u201D' && c != u'\'' && c != u'\u2018'
            && c != u'\u2019')
            continue;
        const QChar before = i > 0 ? text.at(i - 1) : QChar();
        const QChar after = i + 1 < n ? text.at(i + 1) : QChar();
        const bool canOpen = opensAfter(before) && !after.isNull() && !after.isSpace();
        const bool canClose = !before.isNull() && !before.isSpace();
        if (c == u'"' || c == u'\u201C' || c == u'\u201D') {
            if (c != u'\u201C' && canClose && closeIfOpen(i, false))
                continue;
            if (c != u'\u201D' && (canOpen || c == u'\u201C'))
                open.push_back({i, false});
        } else if (c == u'\'' || c == u'\u2018' || c == u'\u2019') {
            if (c != u'\u2018' && wordChar(before) && wordChar(after)) {
                roles[size_t(i)] = QuoteRole::Apostrophe;
                continue;
            }
            if (c != u'\u2018' && canClose && !wordChar(after) && closeIfOpen(i, true))
                continue;
            if (c != u'\u2019' && (canOpen || c == u'\u2018')) {
                open.push_back({i, true});
                roles[size_t(i)] = QuoteRole::Apostrophe;  // unless a closing one comes
            } else {
                roles[size_t(i)] = QuoteRole::Apostrophe;
            }
        }
    }
    return roles;
}

// The marks that end a span the text opened with `opening`.
void closeSpan(QString& out, char16_t opening)
{
    if (opening == kNoDecoration) {
        out += QChar(mark::NoCaseOff);
        out += QChar(mark::VariantNormalOff);
        out += QChar(mark::WeightNormalOff);
        out += QChar(mark::RomanOff);
        return;
    }
    if (keepsCase(opening))
        out += QChar(mark::NoCaseOff);
    out += QChar(char16_t(opening + 1));
}

}  // namespace

bool hasInputMarkup(const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Most text is ASCII, where only four characters mean anything.
        if (u < 0x80) {
            if (u == u'<' || u == u'"' || u == u'\'' || u == u'\\')
                return true;
            continue;
        }
        if (u == u'\u201C' || u == u'\u2018' || u == u'\u201D' || u == u'\u00AB' || u == u'\u00BB'
            || mark::isMark(c) || superscriptBase(c) || raisedMark(c))
            return true;
    }
    return false;
}

namespace {

QString marked(const QString& text, bool pairQuotes)
{
    if (!hasInputMarkup(text))
        return text;

    QString out;
    out.reserve(text.size() + 8);
    std::vector<char16_t> open;  // marks opened, to close spans and drop strays
    const std::vector<QuoteRole> roles =
        pairQuotes ? quoteRoles(text)
                   : std::vector<QuoteRole>(size_t(text.size()), QuoteRole::Literal);
    const qsizetype n = text.size();
    // Characters that mean nothing here are copied a stretch at a time.
    // ASCII holds no marks and no superscripts.
    auto ordinary = [&](qsizetype i) {
        const char16_t u = text.at(i).unicode();
        return roles[size_t(i)] == QuoteRole::Literal && u != u'<' && u != u'\\'
               && (u < 0x80
                   || (!mark::isMark(text.at(i)) && !superscriptBase(text.at(i))
                       && !raisedMark(text.at(i))));
    };
    for (qsizetype i = 0; i < n; ++i) {
        if (ordinary(i)) {
            qsizetype end = i + 1;
            while (end < n && ordinary(end))
                ++end;
            out += QStringView(text).mid(i, end - i);
            i = end - 1;
            continue;
        }
        const QChar c = text.at(i);
        if (mark::isMark(c))
            continue;
        if (c == u'\\' && i + 1 < n && text.at(i + 1) == u'-') {
            continue;  // an escaped hyphen: no range, printed as it is
        }
        if (const char16_t base = superscriptBase(c)) {
            out += QChar(mark::SupOn);
            out += QChar(base);
            out += QChar(mark::SupOff);
            continue;
        }
        if (const char16_t* letters = raisedMark(c)) {
            out += QChar(mark::SupOn);
            out += QString::fromUtf16(letters);
            out += QChar(mark::SupOff);
            continue;
        }
        if (c == u'<') {
            bool matched = false;
            for (const Tag& tag : kTags) {
                const QStringView t(tag.text);
                if (QStringView(text).mid(i, t.size()) != t)
                    continue;
                if (tag.mark == kNoDecoration) {
                    out += QChar(mark::RomanOn);
                    out += QChar(mark::WeightNormalOn);
                    out += QChar(mark::VariantNormalOn);
                    out += QChar(mark::NoCaseOn);
                    open.push_back(tag.mark);
                    matched = true;
                } else if (!tag.closing) {
                    out += QChar(tag.mark);
                    if (keepsCase(tag.mark))
                        out += QChar(mark::NoCaseOn);
                    open.push_back(tag.mark);
                    matched = true;
                } else {
                    const char16_t want = tag.mark ? char16_t(tag.mark - 1) : 0;
                    bool closed = false;
                    for (auto it = open.rbegin(); it != open.rend() && !closed; ++it) {
                        const bool isSpan = *it == mark::SmallCapsOn || *it == mark::NoCaseOn
                                            || *it == kNoDecoration;
                        if ((want && *it == want) || (!want && isSpan)) {
                            closeSpan(out, *it);
                            open.erase(std::next(it).base());
                            closed = true;
                            break;
                        }
                    }
                    // A closing tag that closes nothing is text.
                    if (!closed)
                        out += t;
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
        switch (roles[size_t(i)]) {
        case QuoteRole::OpenDouble:
            out += QChar(mark::QuoteOn);
            break;
        case QuoteRole::CloseDouble:
            out += QChar(mark::QuoteOff);
            break;
        case QuoteRole::OpenSingle:
            out += QChar(mark::SingleQuoteOn);
            break;
        case QuoteRole::CloseSingle:
            out += QChar(mark::SingleQuoteOff);
            break;
        case QuoteRole::Apostrophe:
            out += QChar(u'\u2019');
            break;
        case QuoteRole::Literal:
            out += c;
            break;
        }
    }
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        closeSpan(out, *it);
    return out;
}

}  // namespace

QString markInput(const QString& text)
{
    QString out = marked(text, true);
    // French guillemets hold their words apart by a narrow no-break space, which a line
    // never breaks: "« Anonymous »".
    if (out.contains(u'\u00AB') || out.contains(u'\u00BB')) {
        out.replace(QStringLiteral("\u00AB "), QStringLiteral("\u00AB\u202F"));
        out.replace(QStringLiteral(" \u00BB"), QStringLiteral("\u202F\u00BB"));
    }
    return out;
}

QString markAffix(const QString& text) { return marked(text, false); }

}  // namespace quillmere::styles
