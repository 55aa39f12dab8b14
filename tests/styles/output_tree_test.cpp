#include "quillmere/styles/input_markup.h"
#include "quillmere/styles/joining.h"
#include "quillmere/styles/markup.h"
#include "quillmere/styles/output_tree.h"
#include "quillmere/styles/rich_text.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace quillmere::styles;
using namespace quillmere::styles::output;

Node text(const char16_t* t) { return {Literal{QString::fromUtf16(t)}}; }
Node group(Look look, std::vector<Node> children) { return {Group{look, std::move(children)}}; }

// One group that is a block, italic and quoted at once opens them outermost first, and a
// quote inside it alternates; every writer reads the same tree.
TEST(OutputTree, WritersReadOneGroupsAttributesInOrder)
{
    Look titled;
    titled.display = Display::Block;
    titled.fontStyle = FontStyle::Italic;
    titled.quotes = Quoting::Locale;
    Look inner;
    inner.fontStyle = FontStyle::Italic;
    inner.quotes = Quoting::Locale;
    Group tree{{},
               {text(u"Doe. "),
                group(titled, {text(u"On "), group(inner, {text(u"Cats")}), text(u" & dogs")}),
                text(u"More")}};
    const Quotes quotes;
    EXPECT_EQ(toHtml(tree, quotes),
              u"Doe. <div class=\"csl-block\"><i>\u201COn <span style=\"font-style:normal;\">"
              u"\u2018Cats\u2019</span> &#38; dogs\u201D</i></div>More");
    EXPECT_EQ(toPlainText(tree, quotes), u"Doe.\n\u201COn \u2018Cats\u2019 & dogs\u201D\nMore");
    const RichText runs = toRuns(tree, quotes);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[1].text, u"\u201COn ");
    EXPECT_TRUE(runs[1].italic);
    EXPECT_EQ(runs[2].text, u"\u2018Cats\u2019");
    EXPECT_FALSE(runs[2].italic);
    EXPECT_EQ(runs[3].text, u" & dogs\u201D");
    EXPECT_TRUE(runs[3].italic);
}

QString marked(std::initializer_list<QStringView> parts)
{
    QString s;
    for (QStringView p : parts)
        s += p;
    return s;
}

// The punctuation rules of joining look across groups: at the last text, wherever it sits.
TEST(OutputTree, JoiningReadsTextAcrossGroups)
{
    using namespace mark;
    const QString italicOn{QChar(ItalicOn)}, italicOff{QChar(ItalicOff)};
    const QString quoteOn{QChar(QuoteOn)}, quoteOff{QChar(QuoteOff)};
    const QString blockOn{QChar(BlockOn)}, blockOff{QChar(BlockOff)};
    const struct {
        QString text;
        const char16_t* piece;
        bool intoBlocks;
        const char16_t* html;
    } cases[] = {
        // A period moves inside the quotes, past the italic they hold.
        {marked({quoteOn, italicOn, u"Title", italicOff, quoteOff}), u".", false,
         u"\u201C<i>Title</i>.\u201D"},
        // It goes against the word, past the space an affix left after the italic.
        {marked({u"Doe, ", italicOn, u"Title", italicOff, u" "}), u".", false,
         u"Doe, <i>Title</i>."},
        {marked({u"Doe;"}), u"! Yes", false, u"Doe! Yes"},
        // A layout's suffix ends the block the entry ends with.
        {marked({u"[1] ", blockOn, u"Doe", blockOff}), u".", true,
         u"[1] <div class=\"csl-block\">Doe.</div>"},
    };
    for (const auto& c : cases) {
        output::Group text = toTree(c.text);
        appendPunctuated(text, QString::fromUtf16(c.piece), true, c.intoBlocks);
        EXPECT_EQ(toHtml(text, Quotes{}), QString::fromUtf16(c.html)) << c.text.toStdString();
    }
}

// Marks a field crossed (<i>a "b</i> c") become groups that nest: what a closing mark
// leaves open is closed with it and opened again after it.
TEST(OutputTree, CrossedMarksNestAsGroups)
{
    auto m = [](std::initializer_list<char16_t> marks) {
        QString s;
        for (char16_t c : marks)
            s += QChar(c);
        return s;
    };
    using namespace mark;
    const struct {
        QString marked;
        const char16_t* html;
    } cases[] = {
        {m({QuoteOn, u'a', ItalicOn, u'b', QuoteOff, u'c', ItalicOff}),
         u"\u201Ca<i>b</i>\u201D<i>c</i>"},
        {m({ItalicOn, u'a', BoldOn, u'b', ItalicOff, u'c', BoldOff}), u"<i>a<b>b</b>c</i>"},
        {m({ItalicOn, u'a', QuoteOn, u'b', ItalicOff, u'c', QuoteOff}),
         u"<i>a\u201Cb\u201D</i>\u201Cc\u201D"},
        {m({ItalicOff, u'a', QuoteOff, ItalicOn, u'b'}), u"a<i>b</i>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toHtml(c.marked, Quotes{}), QString::fromUtf16(c.html));
}

// A field of nested tags by the hundred thousand nests only so deep, and its text stays.
TEST(OutputTree, DeeplyNestedTagsStaySafe)
{
    const QString field = QStringLiteral("<i>").repeated(200000) + QStringLiteral("deep")
                          + QStringLiteral("</i>").repeated(200000) + QStringLiteral(" end");
    const QString html = toHtml(markInput(field), Quotes{});
    EXPECT_TRUE(html.contains(QStringLiteral("deep")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</i> end")));
    EXPECT_LT(html.size(), 20000);
}

}  // namespace
