/*
 * Converts between marked text and output trees and answers simple questions about marked text.
 * Both directions rest on two things: kMarkLooks, which ties each opening mark to one attribute of
 * a look, and the layout of the mark enum, where a closing mark is its opening mark plus one.
 * toTree keeps a stack of open groups and copes with crossed, stray and very deep marks. toMarked
 * walks a tree and writes each group's marks around its content.
 */
#include "markup.h"

#include <algorithm>
#include <array>

namespace quillmere::styles::mark {

namespace {

qsizetype firstMark(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isMark(text[i]))
            return i;
    return -1;
}

// Every text rendered passes here: the characters are copied straight into the result.
QString withoutMarks(QStringView marked, qsizetype from)
{
    // Dropping marks can only shorten the text, so a buffer of the full length is enough; it is
    // cut to size at the end.
    QString out(marked.size(), Qt::Uninitialized);
    QChar* to = out.data();
    // `from` is the index of the first mark, so what lies before it is copied without testing.
    std::copy(marked.begin(), marked.begin() + from, to);
    qsizetype n = from;
    for (qsizetype i = from; i < marked.size(); ++i)
        if (!isMark(marked[i]))
            to[n++] = marked[i];
    out.truncate(n);
    return out;
}

}  // namespace

bool hasMark(QStringView text) { return firstMark(text) >= 0; }

QString plain(const QString& marked)
{
    const qsizetype at = firstMark(marked);
    return at < 0 ? marked : withoutMarks(marked, at);
}

QChar lastVisible(QStringView marked)
{
    for (qsizetype i = marked.size() - 1; i >= 0; --i)
        if (!isMark(marked[i]))
            return marked[i];
    return {};
}

QString withoutEmptyPairs(const QString& marked)
{
    QString out;
    out.reserve(marked.size());
    for (QChar c : marked) {
        // Removing an inner pair brings the outer marks together, so nested empty pairs vanish
        // too: ItalicOn BoldOn BoldOff ItalicOff leaves nothing.
        if (isMark(c) && !isOpening(c) && !out.isEmpty()
            && out.back().unicode() == c.unicode() - 1) {
            out.chop(1);
            continue;
        }
        out += c;
    }
    return out;
}

namespace {

// Each opening mark, the look it stands for, and whether a look has it.
struct MarkLook {
    char16_t mark;
    output::Look look;
    // A plain function pointer, which keeps the table constexpr; the lambda behind it captures
    // nothing.
    bool (*in)(const output::Look&);
};

// The attribute and value are template arguments, so the look a mark opens and the test that finds
// it again cannot drift apart.
template <auto Attribute, auto Value>
constexpr MarkLook markLook(char16_t mark)
{
    output::Look look;
    look.*Attribute = Value;
    return {mark, look, [](const output::Look& l) { return l.*Attribute == Value; }};
}

using L = output::Look;
// In the order a look's attributes open.
constexpr MarkLook kMarkLooks[] = {
    markLook<&L::display, output::Display::Block>(BlockOn),
    markLook<&L::display, output::Display::LeftMargin>(LeftMarginOn),
    markLook<&L::display, output::Display::RightInline>(RightInlineOn),
    markLook<&L::display, output::Display::Indent>(IndentOn),
    markLook<&L::fontStyle, output::FontStyle::Italic>(ItalicOn),
    markLook<&L::fontStyle, output::FontStyle::Normal>(RomanOn),
    markLook<&L::fontVariant, output::FontVariant::SmallCaps>(SmallCapsOn),
    markLook<&L::fontVariant, output::FontVariant::Normal>(VariantNormalOn),
    markLook<&L::fontWeight, output::FontWeight::Bold>(BoldOn),
    markLook<&L::fontWeight, output::FontWeight::Normal>(WeightNormalOn),
    markLook<&L::fontWeight, output::FontWeight::Light>(LightOn),
    markLook<&L::decoration, output::Decoration::Underline>(UnderlineOn),
    markLook<&L::decoration, output::Decoration::None>(NoDecorationOn),
    markLook<&L::verticalAlign, output::VerticalAlign::Superscript>(SupOn),
    markLook<&L::verticalAlign, output::VerticalAlign::Subscript>(SubOn),
    markLook<&L::verticalAlign, output::VerticalAlign::Baseline>(BaselineOn),
    markLook<&L::quotes, output::Quoting::Locale>(QuoteOn),
    markLook<&L::quotes, output::Quoting::Single>(SingleQuoteOn),
    markLook<&L::noCase, true>(NoCaseOn),
};

// A mark without a row would give a default look, so a new opening mark needs its row in the
// table.
output::Look lookOf(char16_t opening)
{
    for (const MarkLook& row : kMarkLooks)
        if (row.mark == opening)
            return row.look;
    return {};
}

bool isQuoteMark(char16_t m)
{
    return m == QuoteOn || m == QuoteOff || m == SingleQuoteOn || m == SingleQuoteOff;
}

}  // namespace

output::Group toTree(QStringView marked)
{
    output::Group root;
    // The groups open, innermost last; each lives in its parent's children, which do not
    // grow while it is open.
    std::vector<output::Group*> open{&root};
    // Writers walk the tree by recursion: a field of thousands of nested tags nests no deeper
    // than this, its marks beyond ignored, opening and closing alike.
    constexpr size_t kMaxDepth = 256;
    // Counted by kind, so that a closing mark is set against an ignored opening of its own kind
    // and does not close a group that is really open.
    size_t ignoredQuotes = 0, ignoredOthers = 0;
    auto openGroup = [&](output::Look look) {
        std::vector<output::Node>& siblings = open.back()->children;
        siblings.push_back({output::Group{look, {}}});
        open.push_back(&std::get<output::Group>(siblings.back().value));
    };
    const qsizetype n = marked.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = marked[i];
        if (!isMark(c)) {
            qsizetype end = i + 1;
            while (end < n && !isMark(marked[end]))
                ++end;
            // A run of characters up to the next mark becomes one literal.
            open.back()->children.push_back({output::Literal{marked.mid(i, end - i).toString()}});
            // The loop's own increment then lands on the mark at `end`.
            i = end - 1;
            continue;
        }
        const char16_t m = c.unicode();
        const bool quote = isQuoteMark(m);
        size_t& ignored = quote ? ignoredQuotes : ignoredOthers;
        if (isOpening(c)) {
            // The root is on the stack too, so 256 groups may be open beneath it.
            if (open.size() > kMaxDepth)
                ++ignored;
            else
                openGroup(lookOf(m));
            continue;
        }
        // Ignored openings lie deeper than the groups on the stack, so their closings come first.
        if (ignored > 0) {
            --ignored;
            continue;
        }
        size_t at = open.size() - 1;
        // Only the kind is compared, not the exact mark: a BoldOff closes an innermost italic
        // group. The root, at 0, is never closed.
        while (at > 0 && (open[at]->look.quotes != output::Quoting::None) != quote)
            --at;
        if (at == 0)
            continue;  // closes nothing
        // For ItalicOn a QuoteOn b ItalicOff c QuoteOff, the ItalicOff finds italic at 1 with the
        // quote above it. Both close, and a new quote group opens beside the italic one to take c.
        // The looks are copied first because the resize drops the pointers to their groups.
        std::vector<output::Look> reopened;
        for (size_t k = at + 1; k < open.size(); ++k)
            reopened.push_back(open[k]->look);
        open.resize(at);
        for (const output::Look& look : reopened)
            openGroup(look);
    }
    // Groups left unclosed need no more work, as they already hang in the tree.
    return root;
}

output::Group fragment(const QString& marked)
{
    return hasMark(marked) ? toTree(marked) : output::literal(marked);
}

void append(output::Group& fragment, const QString& marked)
{
    if (hasMark(marked))
        output::append(fragment, toTree(marked));
    else
        output::appendText(fragment, marked);
}

namespace {

// A look's marks in the order its attributes open.
void forEachOpening(const output::Look& look, const auto& f)
{
    // A default look writes no marks, so the table need not be searched.
    if (look == output::Look{})
        return;
    for (const MarkLook& row : kMarkLooks)
        if (row.in(look))
            f(row.mark);
}

}  // namespace

QString toMarked(const output::Group& tree)
{
    QString out;
    output::walk(
        tree,
        [&](const output::Group& g) {
            forEachOpening(g.look, [&](char16_t m) { out += QChar(m); });
        },
        [&](const QString& text) { out += text; },
        [&](const output::Group& g) {
            // Eight is enough because the table covers eight attributes and a look has one value
            // for each. A ninth attribute in the table needs a larger array.
            std::array<char16_t, 8> closing;
            size_t n = 0;
            forEachOpening(g.look, [&](char16_t m) { closing[n++] = char16_t(m + 1); });
            // Closing marks go out in reverse to nest properly: an italic bold group gives
            // ItalicOn BoldOn text BoldOff ItalicOff. Read back by toTree, that is two nested
            // groups.
            while (n > 0)
                out += QChar(closing[--n]);
        });
    return out;
}

}  // namespace quillmere::styles::mark
