/*
 * Turns a tree of groups and literals into HTML, plain text or styled runs. One driver template
 * walks the tree, passes what it meets to a writer's enter, text and leave, then takes the product
 * from result(). The writers keep stacks that enter pushes and leave pops, so the two calls must
 * pair up and nest. Quote marks alternate through one shared helper class, and italics, bold and
 * small caps flip when nested. The overloads for marked text parse it into a tree and go the same
 * way; the bibliography builder wraps the HTML of its entries in divs.
 */
#include "rich_text.h"

#include "input_markup.h"
#include "markup.h"

#include <iterator>

namespace quillmere::styles {
namespace {

using namespace output;

// Quotes alternate: double ones inside double ones print as single ones, and the other way
// round. Each open quote remembers whether it printed as single.
class QuoteState {
public:
    // With nothing open, kind decides; deeper down it is ignored and the quote around is inverted.
    // Three nested quotes that start out double thus print q.open, q.innerOpen, q.open. Callers
    // filter out Quoting::None first, since it would push a quote here too.
    const QString& open(Quoting kind, const Quotes& q)
    {
        const bool single = printed_.empty() ? kind == Quoting::Single : !printed_.back();
        printed_.push_back(single);
        return single ? q.innerOpen : q.open;
    }
    // Needs a quote still open, as back() on an empty vector is undefined. The remembered flag,
    // not the group's kind, picks the mark, so a pair matches even where the opening one was
    // switched.
    const QString& close(const Quotes& q)
    {
        const bool single = printed_.back();
        printed_.pop_back();
        return single ? q.innerClose : q.close;
    }

private:
    std::vector<bool> printed_;
};

// LeftMargin and RightInline do not count, so a number and its entry can share a line of plain
// text.
bool breaksLine(Display d) { return d == Display::Block || d == Display::Indent; }

// Which of italic, bold and small caps are on, to turn a nested one into its opposite as
// readers expect of a title inside an italic title.
struct Looks {
    bool italic = false, bold = false, smallCaps = false;
};

// Covers element content only: quote marks pass unchanged, so the result does not belong inside an
// attribute value. Surrogate halves land in the default case one after the other, which keeps
// pairs intact.
void appendEscaped(QString& out, const QString& text)
{
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&#38;");
            break;
        case u'<':
            out += QStringLiteral("&#60;");
            break;
        case u'>':
            out += QStringLiteral("&#62;");
            break;
        default:
            out += c;
        }
    }
}

// The tags of the looks that print the same whatever is around them, by look.
struct Tags {
    // The empty table rows leave this null, and tag() then writes nothing and stacks no closer.
    const char16_t* open = nullptr;
    const char16_t* close = nullptr;
};
constexpr Tags kDisplayTags[] = {{},
                                 {u"<div class=\"csl-block\">", u"</div>"},
                                 {u"<div class=\"csl-left-margin\">", u"</div>"},
                                 {u"<div class=\"csl-right-inline\">", u"</div>"},
                                 {u"<div class=\"csl-indent\">", u"</div>"}};
// Pasted inline, the number keeps to the entry's first line, a space after it.
constexpr Tags kInlineMarginTags[] = {{},
                                      {},
                                      {u"<span class=\"csl-left-margin\">", u"</span> "},
                                      {u"<span class=\"csl-right-inline\">", u"</span>"},
                                      {}};
constexpr Tags kDecorationTags[] = {{},
                                    {u"<span style=\"text-decoration:underline;\">", u"</span>"},
                                    {u"<span style=\"text-decoration:none;\">", u"</span>"}};
constexpr Tags kVerticalAlignTags[] = {{},
                                       {u"<sup>", u"</sup>"},
                                       {u"<sub>", u"</sub>"},
                                       {u"<span style=\"baseline\">", u"</span>"}};

// The tables are indexed by enum value, so rows must follow the order of the enumerators. An
// enumerator slipped in before the last one named here fails the build until its row is added.
static_assert(std::size(kDisplayTags) == size_t(Display::Indent) + 1
              && std::size(kInlineMarginTags) == std::size(kDisplayTags)
              && std::size(kDecorationTags) == size_t(Decoration::None) + 1
              && std::size(kVerticalAlignTags) == size_t(VerticalAlign::Baseline) + 1);

// Stacks the closing tags of a group together with the looks in force before it, so that leave can
// write the closers backwards and put the looks back. Holds the quotes by reference; they must
// outlive the writer.
class HtmlWriter {
public:
    HtmlWriter(const Quotes& quotes, MarginParts margins)
        : quotes_(quotes)
        , inlineMargins_(margins == MarginParts::Inline)
    {
    }

    void enter(const Group& g)
    {
        const Look& look = g.look;
        // Copies the looks before flip and reset change them; leave restores this copy.
        Open o{looks_, {}};
        auto tag = [&](Tags t) {
            if (!t.open)
                return;
            out_ += QStringView(t.open);
            o.closers.push_back(t.close);
        };
        // A look already on is undone by a span; one off gets its own tag.
        auto flip = [&](bool& on, const char16_t* undo, const char16_t* open,
                        const char16_t* close) {
            // For italic inside italic, on is true, so the undoing span goes out and italic
            // becomes false; a third italic inside that gets its own tag again.
            tag({on ? undo : open, on ? u"</span>" : close});
            on = !on;
        };
        // Only undoing a look around it shows.
        auto reset = [&](bool& on, const char16_t* undo) {
            // Empty strings are not null, so with the look off tag() still stacks a closer, one
            // that prints nothing.
            tag({on ? undo : u"", on ? u"</span>" : u""});
            on = false;
        };
        static constexpr const char16_t* normalStyle = u"<span style=\"font-style:normal;\">";
        static constexpr const char16_t* normalWeight = u"<span style=\"font-weight:normal;\">";
        static constexpr const char16_t* normalVariant = u"<span style=\"font-variant:normal;\">";
        // Only the two side-by-side parts switch tables. The inline table has no tags for Block
        // and Indent, which would lose their divs if it were used for them.
        const bool inlineMargin =
            inlineMargins_
            && (look.display == Display::LeftMargin || look.display == Display::RightInline);
        tag(inlineMargin ? kInlineMarginTags[size_t(look.display)]
                         : kDisplayTags[size_t(look.display)]);
        if (look.fontStyle == FontStyle::Italic)
            flip(looks_.italic, normalStyle, u"<i>", u"</i>");
        else if (look.fontStyle == FontStyle::Normal)
            reset(looks_.italic, normalStyle);
        if (look.fontVariant == FontVariant::SmallCaps)
            flip(looks_.smallCaps, normalVariant, u"<span style=\"font-variant:small-caps;\">",
                 u"</span>");
        else if (look.fontVariant == FontVariant::Normal)
            reset(looks_.smallCaps, normalVariant);
        // A weight other than Bold or Inherit counts as not bold, whereas style and variant test
        // for Normal by name.
        if (look.fontWeight == FontWeight::Bold)
            flip(looks_.bold, normalWeight, u"<b>", u"</b>");
        else if (look.fontWeight != FontWeight::Inherit)
            reset(looks_.bold, normalWeight);
        tag(kDecorationTags[size_t(look.decoration)]);
        tag(kVerticalAlignTags[size_t(look.verticalAlign)]);
        // The quote mark goes out last and so sits inside the group's tags; leave mirrors this by
        // closing the quote first.
        if (look.quotes != Quoting::None)
            out_ += quoting_.open(look.quotes, quotes_);
        open_.push_back(std::move(o));
    }
    void text(const QString& text) { appendEscaped(out_, text); }
    void leave(const Group& g)
    {
        if (g.look.quotes != Quoting::None)
            out_ += quoting_.close(quotes_);
        // A reference into open_, so the pop has to wait until the closers and saved looks have
        // been used.
        const Open& o = open_.back();
        for (auto it = o.closers.rbegin(); it != o.closers.rend(); ++it)
            out_ += QStringView(*it);
        looks_ = o.saved;
        open_.pop_back();
    }
    // Moves the text out, so it is good for one call at the end of the walk.
    QString result() { return std::move(out_); }

private:
    struct Open {
        Looks saved;
        std::vector<const char16_t*> closers;
    };
    const Quotes& quotes_;
    const bool inlineMargins_;
    QString out_;
    Looks looks_;
    std::vector<Open> open_;
    QuoteState quoting_;
};

// Raised text as the characters that print it raised ("2ᵉ éd."), where each has one.
QString raised(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t sup = superscriptOf(c);
        // All or nothing: one character without a raised form returns the whole literal as it
        // came, so a literal is never half raised.
        if (!sup)
            return text;
        out += QChar(sup);
    }
    return out;
}

// The first character of the literals of `tree` from the `index`th on, or a null QChar.
QChar firstCharFrom(const Group& tree, size_t index)
{
    // Counts literals in walking order, empty ones included, as PlainTextWriter does. An empty
    // literal at the index is passed over for the next one with text; after a hit the walk runs on
    // without changing the result.
    size_t seen = 0;
    QChar found;
    walk(
        tree, [](const Group&) {},
        [&](const QString& text) {
            if (found.isNull() && seen++ >= index && !text.isEmpty())
                found = text.front();
        },
        [](const Group&) {});
    return found;
}

// Line breaks are noted when a block begins or ends but written only once more output comes, so
// two adjacent blocks get one newline between them, not two. The tree is kept besides being
// walked, to look ahead to text not yet reached.
class PlainTextWriter {
public:
    PlainTextWriter(const Group& tree, const Quotes& quotes)
        : tree_(tree)
        , quotes_(quotes)
    {
    }

    void enter(const Group& g)
    {
        const Look& look = g.look;
        // A block of its own ("display" in the style) stands on lines of its own.
        if (breaksLine(look.display))
            lineBreak_ = true;
        if (look.display == Display::RightInline && !out_.isEmpty() && !out_.back().isSpace()) {
            // The margin column of "[1] Doe" without its layout; what opens with a period or
            // comma goes against the margin's text ("Brown v. Board (1954).").
            const QChar next = firstCharFrom(tree_, textsSeen_);
            if (next != u'.' && next != u',')
                out_ += u' ';
        }
        if (look.verticalAlign == VerticalAlign::Superscript)
            ++raisedDepth_;
        if (look.quotes != Quoting::None) {
            breakLineIfDue();
            out_ += quoting_.open(look.quotes, quotes_);
        }
    }
    void text(const QString& text)
    {
        // Empty literals count too, to stay in step with firstCharFrom.
        ++textsSeen_;
        breakLineIfDue();
        out_ += raisedDepth_ > 0 ? raised(text) : text;
    }
    void leave(const Group& g)
    {
        const Look& look = g.look;
        if (look.quotes != Quoting::None)
            out_ += quoting_.close(quotes_);
        if (look.verticalAlign == VerticalAlign::Superscript)
            --raisedDepth_;
        if (breaksLine(look.display))
            lineBreak_ = true;
    }
    QString result() { return out_.trimmed(); }

private:
    // A block's line starts before what opens it, its opening quote included; a closing quote
    // stays on the line it closes.
    void breakLineIfDue()
    {
        // With nothing written yet, the break is dropped rather than opening the text with an
        // empty line. Otherwise spaces before it go: "Doe " and a block "Notes" give "Doe", a
        // newline, "Notes".
        if (lineBreak_ && !out_.isEmpty()) {
            while (out_.endsWith(u' '))
                out_.chop(1);
            out_ += u'\n';
        }
        lineBreak_ = false;
    }

    const Group& tree_;
    const Quotes& quotes_;
    QString out_;
    QuoteState quoting_;
    size_t textsSeen_ = 0;
    // A depth rather than a flag, so that leaving an inner superscript keeps the outer one raised.
    int raisedDepth_ = 0;
    bool lineBreak_ = false;
};

// Leaves out the text. A further flag that RunsWriter sets must be compared here as well, or runs
// that look different would merge.
bool sameLook(const Run& a, const Run& b)
{
    return a.italic == b.italic && a.bold == b.bold && a.smallCaps == b.smallCaps
           && a.underline == b.underline && a.superscript == b.superscript
           && a.subscript == b.subscript;
}

// Follows the nesting rules of the HTML, but as flags: look_ is the current look, with its text
// left empty, and saved_ holds the looks of the groups around.
class RunsWriter {
public:
    explicit RunsWriter(const Quotes& quotes)
        : quotes_(quotes)
    {
    }

    void enter(const Group& g)
    {
        const Look& look = g.look;
        // The tab comes before the look changes, so it takes the look around the group. "[1]" gets
        // one, "[1] " does not, and neither does a part with nothing before it.
        if (look.display == Display::RightInline && !runs_.empty()
            && !runs_.back().text.endsWith(u' '))
            text(QStringLiteral("\t"));
        saved_.push_back(look_);
        // Italic inside italic gives true && !true, so it turns off; Normal turns it off whatever
        // was on. Variant and weight work alike.
        if (look.fontStyle != FontStyle::Inherit)
            look_.italic = look.fontStyle == FontStyle::Italic && !look_.italic;
        if (look.fontVariant != FontVariant::Inherit)
            look_.smallCaps = look.fontVariant == FontVariant::SmallCaps && !look_.smallCaps;
        if (look.fontWeight != FontWeight::Inherit)
            look_.bold = look.fontWeight == FontWeight::Bold && !look_.bold;
        if (look.decoration != Decoration::Inherit)
            look_.underline = look.decoration == Decoration::Underline;
        // Superscript and subscript replace each other here, and Baseline clears both.
        if (look.verticalAlign != VerticalAlign::Inherit) {
            look_.superscript = look.verticalAlign == VerticalAlign::Superscript;
            look_.subscript = look.verticalAlign == VerticalAlign::Subscript;
        }
        // Written after the look is set, and closed in leave before it is restored, so both marks
        // carry the group's own look.
        if (look.quotes != Quoting::None)
            text(quoting_.open(look.quotes, quotes_));
    }
    void text(const QString& text)
    {
        // Literals that look the same extend the last run, even across groups.
        if (!runs_.empty() && sameLook(runs_.back(), look_)) {
            runs_.back().text += text;
            return;
        }
        Run r = look_;
        r.text = text;
        runs_.push_back(std::move(r));
    }
    void leave(const Group& g)
    {
        if (g.look.quotes != Quoting::None)
            text(quoting_.close(quotes_));
        look_ = saved_.back();
        saved_.pop_back();
    }
    RichText result()
    {
        // Appending can leave spare capacity in the strings; it is released before the runs are
        // handed over.
        for (Run& r : runs_)
            r.text.squeeze();
        return std::move(runs_);
    }

private:
    const Quotes& quotes_;
    RichText runs_;
    Run look_;
    std::vector<Run> saved_;
    QuoteState quoting_;
};

// Writers need no common base class: enter, text, leave and result are enough. The return type
// follows the writer's result().
template <class Writer>
auto write(const Group& tree, Writer&& writer)
{
    walk(
        tree, [&](const Group& g) { writer.enter(g); },
        [&](const QString& text) { writer.text(text); }, [&](const Group& g) { writer.leave(g); });
    return writer.result();
}

}  // namespace

QString toHtml(const Group& tree, const Quotes& quotes, MarginParts margins)
{
    return write(tree, HtmlWriter(quotes, margins));
}

QString toPlainText(const Group& tree, const Quotes& quotes)
{
    return write(tree, PlainTextWriter(tree, quotes));
}

RichText toRuns(const Group& tree, const Quotes& quotes) { return write(tree, RunsWriter(quotes)); }

QString toHtml(QStringView marked, const Quotes& quotes, MarginParts margins)
{
    return toHtml(mark::toTree(marked), quotes, margins);
}

QString toPlainText(QStringView marked, const Quotes& quotes)
{
    return toPlainText(mark::toTree(marked), quotes);
}

RichText toRuns(QStringView marked, const Quotes& quotes)
{
    return toRuns(mark::toTree(marked), quotes);
}

// Takes marked entries and renders them with margin parts as blocks. What the HTML starts with
// picks the layout: a block, some other div, or inline text, which stays on one line with its
// wrapper.
QString bibliographyToHtml(const QStringList& entries, const Quotes& quotes)
{
    QString out = QStringLiteral("<div class=\"csl-bib-body\">\n");
    static const QString block = QStringLiteral("<div class=\"csl-block\">");
    for (const QString& e : entries) {
        const QString html = toHtml(e, quotes);
        if (html.startsWith(block)) {
            // A block stands on lines of its own, set off by empty ones.
            const qsizetype end = html.indexOf(QStringLiteral("</div>")) + 6;
            // end lies just past the first closing tag, whose six characters are added above. What
            // follows the block, if anything, moves to lines of its own.
            out += QStringLiteral("  <div class=\"csl-entry\">\n\n    ") + html.left(end);
            if (end < html.size())
                out += QStringLiteral("\n\n    ") + html.mid(end);
            out += QStringLiteral("\n  </div>\n");
        } else if (html.startsWith(u"<div")) {
            // Spaces that open the margin or close the entry stand outside its blocks.
            QString body = html;
            QString leading, trailing;
            const QString open = QStringLiteral("<div class=\"csl-left-margin\">");
            // One space moves per pass: an entry whose margin reads "  [1]" ends with two in
            // leading, written before the newline.
            while (body.startsWith(open + u' ')) {
                body.remove(open.size(), 1);
                leading += u' ';
            }
            const QString close = QStringLiteral("</div>");
            // Likewise for spaces just before the last closing tag; they are written after the
            // newline, ahead of the wrapper's closing tag.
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
