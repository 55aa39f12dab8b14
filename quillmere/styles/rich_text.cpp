#include "rich_text.h"

#include "input_markup.h"
#include "markup.h"

#include <array>

namespace quillmere::styles {
namespace {

using namespace mark;

// Which of italic, bold and small caps are on, to turn a nested one into its opposite as
// readers expect of a title inside an italic title.
struct Looks {
    bool italic = false, bold = false, smallCaps = false;
};

// The tags of the marks that print the same whatever is around them, by mark pair.
struct Tags {
    const char16_t* open = u"";
    const char16_t* close = u"";
};
constexpr int pairIndex(char16_t m) { return (m - First) / 2; }
constexpr std::array<Tags, pairIndex(Last) + 1> fixedTags = [] {
    std::array<Tags, pairIndex(Last) + 1> t{};
    t[pairIndex(UnderlineOn)] = {u"<span style=\"text-decoration:underline;\">", u"</span>"};
    t[pairIndex(NoDecorationOn)] = {u"<span style=\"text-decoration:none;\">", u"</span>"};
    t[pairIndex(SupOn)] = {u"<sup>", u"</sup>"};
    t[pairIndex(SubOn)] = {u"<sub>", u"</sub>"};
    t[pairIndex(BaselineOn)] = {u"<span style=\"baseline\">", u"</span>"};
    t[pairIndex(BlockOn)] = {u"<div class=\"csl-block\">", u"</div>"};
    t[pairIndex(LeftMarginOn)] = {u"<div class=\"csl-left-margin\">", u"</div>"};
    t[pairIndex(RightInlineOn)] = {u"<div class=\"csl-right-inline\">", u"</div>"};
    t[pairIndex(IndentOn)] = {u"<div class=\"csl-indent\">", u"</div>"};
    return t;
}();

QString escapeHtml(QChar c)
{
    switch (c.unicode()) {
    case u'&':
        return QStringLiteral("&#38;");
    case u'<':
        return QStringLiteral("&#60;");
    case u'>':
        return QStringLiteral("&#62;");
    default:
        return QString(c);
    }
}

// Quotes alternate: double ones inside double ones print as single ones, and the other way
// round. `printed` holds, for each open quote, whether it printed as single.
class QuoteState {
public:
    const QString* handle(char16_t m, const Quotes& q)
    {
        if (m == QuoteOn || m == SingleQuoteOn) {
            const bool outerSingle = !printed_.empty() && printed_.back();
            const bool single = printed_.empty() ? m == SingleQuoteOn : !outerSingle;
            printed_.push_back(single);
            return single ? &q.innerOpen : &q.open;
        }
        if (printed_.empty())
            return nullptr;
        const bool single = printed_.back();
        printed_.pop_back();
        return single ? &q.innerClose : &q.close;
    }

private:
    std::vector<bool> printed_;
};

bool sameLook(const Run& a, const Run& b)
{
    return a.italic == b.italic && a.bold == b.bold && a.smallCaps == b.smallCaps
           && a.underline == b.underline && a.superscript == b.superscript
           && a.subscript == b.subscript;
}

bool isQuote(char16_t m)
{
    return m == QuoteOn || m == QuoteOff || m == SingleQuoteOn || m == SingleQuoteOff;
}

}  // namespace

QString toHtml(QStringView marked, const Quotes& quotes, MarginParts margins)
{
    const bool inlineMargins = margins == MarginParts::Inline;
    QString out;
    out.reserve(marked.size() + 16);
    // Every open mark remembers the tag that closes it.
    std::vector<const char16_t*> closers;
    Looks looks;
    std::vector<Looks> saved;
    QuoteState quoting;
    for (QChar c : marked) {
        if (!isMark(c)) {
            out += escapeHtml(c);
            continue;
        }
        const char16_t m = c.unicode();
        if (isQuote(m)) {
            if (const QString* q = quoting.handle(m, quotes))
                out += *q;
            continue;
        }
        if (m == NoCaseOn || m == NoCaseOff)
            continue;
        if (isOpening(c)) {
            saved.push_back(looks);
            const char16_t* open = u"";
            const char16_t* close = u"";
            // A look already on is undone by a span; one off gets its own tag.
            auto flip = [&](bool& on, const char16_t* undo, const char16_t* tagOpen,
                            const char16_t* tagClose) {
                open = on ? undo : tagOpen;
                close = on ? u"</span>" : tagClose;
                on = !on;
            };
            // Only undoing a look around it shows.
            auto reset = [&](bool& on, const char16_t* undo) {
                open = on ? undo : u"";
                close = on ? u"</span>" : u"";
                on = false;
            };
            static constexpr const char16_t* normalStyle = u"<span style=\"font-style:normal;\">";
            static constexpr const char16_t* normalWeight = u"<span style=\"font-weight:normal;\">";
            static constexpr const char16_t* normalVariant =
                u"<span style=\"font-variant:normal;\">";
            switch (m) {
            case ItalicOn:
                flip(looks.italic, normalStyle, u"<i>", u"</i>");
                break;
            case RomanOn:
                reset(looks.italic, normalStyle);
                break;
            case BoldOn:
                flip(looks.bold, normalWeight, u"<b>", u"</b>");
                break;
            case WeightNormalOn:
            case LightOn:
                reset(looks.bold, normalWeight);
                break;
            case SmallCapsOn:
                flip(looks.smallCaps, normalVariant, u"<span style=\"font-variant:small-caps;\">",
                     u"</span>");
                break;
            case VariantNormalOn:
                reset(looks.smallCaps, normalVariant);
                break;
            case LeftMarginOn:
            case RightInlineOn:
                if (inlineMargins) {
                    // The number keeps to the entry's first line, a space after it.
                    const bool left = m == LeftMarginOn;
                    open = left ? u"<span class=\"csl-left-margin\">"
                                : u"<span class=\"csl-right-inline\">";
                    close = left ? u"</span> " : u"</span>";
                    break;
                }
                [[fallthrough]];
            default:
                open = fixedTags[pairIndex(m)].open;
                close = fixedTags[pairIndex(m)].close;
                break;
            }
            out += QString::fromUtf16(open);
            closers.push_back(close);
        } else if (!closers.empty()) {
            out += QString::fromUtf16(closers.back());
            closers.pop_back();
            looks = saved.back();
            saved.pop_back();
        }
    }
    while (!closers.empty()) {
        out += QString::fromUtf16(closers.back());
        closers.pop_back();
    }
    return out;
}

namespace {

// Raised text as the characters that print it raised ("2ᵉ éd."), where each has one.
QString raised(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t sup = superscriptOf(c);
        if (!sup)
            return text.toString();
        out += QChar(sup);
    }
    return out;
}

}  // namespace

QString toPlainText(QStringView marked, const Quotes& quotes)
{
    QString out;
    out.reserve(marked.size());
    QuoteState quoting;
    int raisedDepth = 0;
    // A block of its own ("display" in the style) stands on lines of its own.
    bool lineBreak = false;
    const qsizetype n = marked.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = marked[i];
        if (c.unicode() == BlockOn || c.unicode() == BlockOff || c.unicode() == IndentOn
            || c.unicode() == IndentOff)
            lineBreak = true;
        if (!isMark(c)) {
            // A stretch without marks goes over at once.
            qsizetype end = i + 1;
            while (end < n && !isMark(marked[end]))
                ++end;
            const QStringView stretch = marked.mid(i, end - i);
            if (lineBreak && !out.isEmpty()) {
                while (out.endsWith(u' '))
                    out.chop(1);
                out += u'\n';
            }
            lineBreak = false;
            if (raisedDepth > 0)
                out += raised(stretch);
            else
                out += stretch;
            i = end - 1;
        } else if (c.unicode() == SupOn || c.unicode() == SupOff) {
            raisedDepth = std::max(0, raisedDepth + (c.unicode() == SupOn ? 1 : -1));
        } else if (isQuote(c.unicode())) {
            if (const QString* q = quoting.handle(c.unicode(), quotes))
                out += *q;
        } else if (c.unicode() == RightInlineOn && !out.isEmpty() && !out.back().isSpace()) {
            // The margin column of "[1] Doe" without its layout; what opens with a period or
            // comma goes against the margin's text ("Brown v. Board (1954).").
            const QChar next = mark::firstVisible(marked.sliced(i + 1));
            if (next != u'.' && next != u',')
                out += u' ';
        }
    }
    return out.trimmed();
}

RichText toRuns(QStringView marked, const Quotes& quotes)
{
    RichText runs;
    Run look;
    std::vector<Run> stack;
    QuoteState quoting;
    auto append = [&](const QString& text) {
        if (!runs.empty() && sameLook(runs.back(), look)) {
            runs.back().text += text;
            return;
        }
        Run r = look;
        r.text = text;
        runs.push_back(r);
    };
    for (QChar c : marked) {
        if (!isMark(c)) {
            append(QString(c));
            continue;
        }
        const char16_t m = c.unicode();
        if (isQuote(m)) {
            if (const QString* q = quoting.handle(m, quotes))
                append(*q);
        } else if (isOpening(c)) {
            if (m == RightInlineOn && !runs.empty() && !runs.back().text.endsWith(u' '))
                append(QStringLiteral("\t"));
            stack.push_back(look);
            switch (m) {
            case ItalicOn:
                look.italic = !look.italic;
                break;
            case RomanOn:
                look.italic = false;
                break;
            case BoldOn:
                look.bold = !look.bold;
                break;
            case WeightNormalOn:
            case LightOn:
                look.bold = false;
                break;
            case SmallCapsOn:
                look.smallCaps = !look.smallCaps;
                break;
            case VariantNormalOn:
                look.smallCaps = false;
                break;
            case UnderlineOn:
                look.underline = true;
                break;
            case NoDecorationOn:
                look.underline = false;
                break;
            case SupOn:
                look.superscript = true;
                look.subscript = false;
                break;
            case SubOn:
                look.subscript = true;
                look.superscript = false;
                break;
            case BaselineOn:
                look.superscript = look.subscript = false;
                break;
            default:
                break;
            }
        } else if (!stack.empty()) {
            look = stack.back();
            stack.pop_back();
        }
    }
    for (Run& r : runs)
        r.text.squeeze();
    return runs;
}

QString bibliographyToHtml(const QStringList& entries, const Quotes& quotes)
{
    QString out = QStringLiteral("<div class=\"csl-bib-body\">\n");
    static const QString block = QStringLiteral("<div class=\"csl-block\">");
    for (const QString& e : entries) {
        const QString html = toHtml(e, quotes);
        if (html.startsWith(block)) {
            // A block stands on lines of its own, set off by empty ones.
            const qsizetype end = html.indexOf(QStringLiteral("</div>")) + 6;
            out += QStringLiteral("  <div class=\"csl-entry\">\n\n    ") + html.left(end);
            if (end < html.size())
                out += QStringLiteral("\n\n    ") + html.mid(end);
            out += QStringLiteral("\n  </div>\n");
        } else if (html.startsWith(u"<div")) {
            // Spaces that open the margin or close the entry stand outside its blocks.
            QString body = html;
            QString leading, trailing;
            const QString open = QStringLiteral("<div class=\"csl-left-margin\">");
            while (body.startsWith(open + u' ')) {
                body.remove(open.size(), 1);
                leading += u' ';
            }
            const QString close = QStringLiteral("</div>");
            while (body.endsWith(u' ' + close)) {
                body.remove(body.size() - close.size() - 1, 1);
                trailing += u' ';
            }
            out += QStringLiteral("  <div class=\"csl-entry\">") + leading
                   + QStringLiteral("\n    ") + body + u'\n' + trailing
                   + QStringLiteral("  </div>\n");
        } else {
            out +=
                QStringLiteral("  <div class=\"csl-entry\">") + html + QStringLiteral("</div>\n");
        }
    }
    out += QStringLiteral("</div>");
    return out;
}

}  // namespace quillmere::styles
