#include "rich_text.h"

#include "markup.h"

#include <array>

namespace quillmere::styles {
namespace {

using namespace mark;

// Which of italic, bold and small caps are on, to turn a nested one into its opposite as
// readers expect of a title inside an italic title.
struct Looks {
    int italic = 0, bold = 0, smallCaps = 0;
};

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

bool isQuote(char16_t m)
{
    return m == QuoteOn || m == QuoteOff || m == SingleQuoteOn || m == SingleQuoteOff;
}

}  // namespace

QString toHtml(QStringView marked, const Quotes& quotes)
{
    QString out;
    out.reserve(marked.size() + 16);
    // Every open mark remembers the tag that closes it.
    std::vector<const char16_t*> closers;
    bool italic = false, bold = false, smallCaps = false;
    std::vector<std::array<bool, 3>> saved;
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
            saved.push_back({italic, bold, smallCaps});
            const char16_t* open = u"";
            const char16_t* close = u"";
            switch (m) {
            case ItalicOn:
                open = italic ? u"<span style=\"font-style:normal;\">" : u"<i>";
                close = italic ? u"</span>" : u"</i>";
                italic = !italic;
                break;
            case RomanOn:
                // Only undoing an italic around it shows.
                open = italic ? u"<span style=\"font-style:normal;\">" : u"";
                close = italic ? u"</span>" : u"";
                italic = false;
                break;
            case BoldOn:
                open = bold ? u"<span style=\"font-weight:normal;\">" : u"<b>";
                close = bold ? u"</span>" : u"</b>";
                bold = !bold;
                break;
            case WeightNormalOn:
            case LightOn:
                open = bold ? u"<span style=\"font-weight:normal;\">" : u"";
                close = bold ? u"</span>" : u"";
                bold = false;
                break;
            case SmallCapsOn:
                open = smallCaps ? u"<span style=\"font-variant:normal;\">"
                                 : u"<span style=\"font-variant:small-caps;\">";
                close = u"</span>";
                smallCaps = !smallCaps;
                break;
            case VariantNormalOn:
                open = smallCaps ? u"<span style=\"font-variant:normal;\">" : u"";
                close = smallCaps ? u"</span>" : u"";
                smallCaps = false;
                break;
            case UnderlineOn:
                open = u"<span style=\"text-decoration:underline;\">";
                close = u"</span>";
                break;
            case NoDecorationOn:
                open = u"<span style=\"text-decoration:none;\">";
                close = u"</span>";
                break;
            case SupOn:
                open = u"<sup>";
                close = u"</sup>";
                break;
            case SubOn:
                open = u"<sub>";
                close = u"</sub>";
                break;
            case BaselineOn:
                open = u"<span style=\"baseline\">";
                close = u"</span>";
                break;
            case BlockOn:
                open = u"<div class=\"csl-block\">";
                close = u"</div>";
                break;
            case LeftMarginOn:
                open = u"<div class=\"csl-left-margin\">";
                close = u"</div>";
                break;
            case RightInlineOn:
                open = u"<div class=\"csl-right-inline\">";
                close = u"</div>";
                break;
            case IndentOn:
                open = u"<div class=\"csl-indent\">";
                close = u"</div>";
                break;
            default:
                break;
            }
            out += QString::fromUtf16(open);
            closers.push_back(close);
        } else if (!closers.empty()) {
            out += QString::fromUtf16(closers.back());
            closers.pop_back();
            italic = saved.back()[0];
            bold = saved.back()[1];
            smallCaps = saved.back()[2];
            saved.pop_back();
        }
    }
    while (!closers.empty()) {
        out += QString::fromUtf16(closers.back());
        closers.pop_back();
    }
    return out;
}

QString toPlainText(QStringView marked, const Quotes& quotes)
{
    QString out;
    out.reserve(marked.size());
    QuoteState quoting;
    const qsizetype n = marked.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = marked[i];
        if (!isMark(c)) {
            // A stretch without marks goes over at once.
            qsizetype end = i + 1;
            while (end < n && !isMark(marked[end]))
                ++end;
            out += marked.mid(i, end - i);
            i = end - 1;
        } else if (isQuote(c.unicode())) {
            if (const QString* q = quoting.handle(c.unicode(), quotes))
                out += *q;
        } else if (c.unicode() == RightInlineOn && !out.isEmpty() && !out.back().isSpace()) {
            out += u' ';  // the margin column of "[1] Doe" without its layout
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
        if (!runs.empty() && runs.back().sameLook(look)) {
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
        } else if (html.startsWith(u"<div"))
            out += QStringLiteral("  <div class=\"csl-entry\">\n    ") + html
                   + QStringLiteral("\n  </div>\n");
        else
            out +=
                QStringLiteral("  <div class=\"csl-entry\">") + html + QStringLiteral("</div>\n");
    }
    out += QStringLiteral("</div>");
    return out;
}

}  // namespace quillmere::styles
