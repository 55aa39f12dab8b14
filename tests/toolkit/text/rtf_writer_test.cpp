/*
 * Checks the RTF writer from two sides: the exact bytes it gives, and what pandoc makes of them
 * when it reads them back. Text goes in as runs inside paragraphs and must come out as the same
 * characters, whatever RTF syntax it holds. The escaping is also tested alone, on a buffer that
 * starts empty.
 */
#include "support/pandoc_reader.h"
#include "support/printers.h"
#include "toolkit/text/rtf_document.h"
#include "toolkit/text/rtf_escape.h"

#include <gtest/gtest.h>

namespace {

using toolkit::RtfDocument;
using toolkit::RtfParagraph;
using toolkit::RtfRun;

// A hanging indent moves the whole paragraph in and its first line back by the same amount: 500
// gives \li500 \fi-500, and 0 gives no indent.
RtfDocument oneParagraph(QList<RtfRun> runs, int hangingIndent = 0)
{
    return RtfDocument{QStringLiteral("Times New Roman"),
                       9.75,
                       {RtfParagraph{hangingIndent, -hangingIndent, std::move(runs)}}};
}

QByteArray escaped(QStringView text)
{
    QByteArray out;
    toolkit::appendRtfText(out, text);
    return out;
}

TEST(RtfWriter, WritesHeaderFontSizeIndentAndStyledRuns)
{
    const QByteArray rtf = toolkit::writeRtf(oneParagraph({{QStringLiteral("Miller, R. (1998). ")},
                                                           {QStringLiteral("Rivers"), true, false},
                                                           {QStringLiteral(". ")},
                                                           {QStringLiteral("Notes"), false, true}},
                                                          500));
    EXPECT_EQ(rtf, QByteArray(R"({\rtf1 \ansi \ansicpg1252 \deff0 \uc1 )"
                              R"({\fonttbl {\f0 \fnil \fcharset0 Times New Roman;}})"
                              R"(\pard \li500 \fi-500 \plain \f0 \fs20 )"
                              R"(Miller, R. (1998). {\i Rivers}. {\ul Notes}\par })"));
}

TEST(RtfWriter, EscapesEveryCharacterOfUserText)
{
    struct Case {
        QStringView text;
        const char* rtf;
    };
    // clang-format off
    const Case cases[] = {
        {u"plain  text ",       "plain  text "},        // blanks stay as typed
        {u"\\par",              R"(\\par)"},
        {u"{}",                 R"(\{\})"},
        {u"caf\u00e9",          R"(caf\'e9)"},
        {u"\u20ac \u201c\u201d \u0160\u0178", R"(\'80 \'93\'94 \'8a\'9f)"},
        {u"\t\n\u007f",         R"(\'09\'0a\'7f)"},
        {u"\u0081",             R"(\u129 \'3f)"},       // undefined in Windows-1252
        {u"\u0100x",            R"(\u256 \'3fx)"},      // the space ends \u, x stays
        {u"\u00a0\u00ff",       R"(\'a0\'ff)"},
        {u"\uffff",             R"(\u-1 \'3f)"},
        {u"\U0001F600",         R"(\u-10179 \'3f\u-8704 \'3f)"},   // one per UTF-16 unit
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(escaped(c.text), QByteArray(c.rtf)) << c.text.toString().toStdString();
}

TEST(RtfWriter, AControlWordNeverSwallowsTheTextAfterIt)
{
    // Without the space after \i, the digits would be read as its number, \i1998, and vanish from
    // the text.
    const QByteArray rtf = toolkit::writeRtf(
        oneParagraph({{QStringLiteral("1998"), true, false}, {QStringLiteral("b")}}));
    EXPECT_TRUE(rtf.contains(R"(\fs20 {\i 1998}b\par })")) << rtf.constData();
}

TEST(RtfWriter, PandocReadsBackTextAndRuns)
{
    const QByteArray rtf = toolkit::writeRtf(
        oneParagraph({{QStringLiteral(u"a\\b {c} \\par d\u00e9 \u20ac \u201cq\u201d \u0100 ")},
                      {QStringLiteral("Title"), true, false},
                      {QStringLiteral(", ")},
                      {QStringLiteral("Journal, 5,"), false, true}},
                     500));
    EXPECT_EQ(pandocHtml(rtf),
              QStringLiteral(u"<p>a\\b {c} \\par d\u00e9 \u20ac \u201cq\u201d \u0100 "
                             u"<em>Title</em>, <u>Journal, 5,</u></p>"));
}

// A field group is how a word processor writes a live link. Put into the RTF as it stands it
// becomes one; typed into a field it must stay the characters the user typed.
TEST(RtfWriter, FieldGroupInUserTextStaysLiteral)
{
    // pandoc 2.17 recognises the field with its instruction and result in groups of their
    // own; the shorter form it drops, so both are typed in.
    const QString grouped =
        QStringLiteral(R"({\field{\*\fldinst{HYPERLINK "http://x.example/"}}{\fldrslt{click}}})");
    const QString shorter =
        QStringLiteral(R"({\field{\*\fldinst HYPERLINK "http://x.example/"}{\fldrslt click}})");

    QByteArray unescaped = toolkit::writeRtf(oneParagraph({{QStringLiteral("see ")}}));
    // Puts the group in past the escaping, to show that pandoc does make a link of it; otherwise
    // the check below would prove little. The last \par is the one that ends the paragraph, while
    // the first match would fall inside \pard.
    unescaped.insert(unescaped.lastIndexOf(R"(\par)"), grouped.toLatin1());
    EXPECT_EQ(pandocHtml(unescaped),
              QStringLiteral(R"(<p>see <a href="http://x.example/">click</a></p>)"));

    // Typed text goes through writeRtf(), so every brace and backslash must come back as a
    // character, inside the one italic run.
    for (const QString& typed : {grouped, shorter}) {
        const QString html = pandocHtml(toolkit::writeRtf(oneParagraph({{typed, true, false}})));
        // The sample holds no <, > or &, which pandoc would escape.
        EXPECT_EQ(html, QStringLiteral("<p><em>") + typed + QStringLiteral("</em></p>"));
    }
}

TEST(RtfWriter, WritesEachParagraphAndAnEmptyDocument)
{
    // Starts with no paragraphs, which must still give RTF that pandoc reads, as empty text. The
    // 12 points become \fs24, in half points.
    RtfDocument document{QStringLiteral("Arial"), 12, {}};
    EXPECT_EQ(pandocHtml(toolkit::writeRtf(document)), QString());
    document.paragraphs = {RtfParagraph{0, 0, {{QStringLiteral("one")}}},
                           RtfParagraph{0, 0, {{QStringLiteral("two")}}}};
    const QByteArray rtf = toolkit::writeRtf(document);
    EXPECT_TRUE(rtf.contains(R"(\fcharset0 Arial;)"));
    EXPECT_TRUE(rtf.contains(R"(\fs24 )"));
    EXPECT_EQ(pandocHtml(rtf), QStringLiteral("<p>one</p>\n<p>two</p>"));
}

}  // namespace
