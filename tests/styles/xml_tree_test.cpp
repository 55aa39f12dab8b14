/*
 * Parses small in-memory documents and checks either the tree that comes out or the error text and
 * line reported. Both tests go through readXmlTree, which pulls tokens from an XmlReader, lets
 * readElement build the root and copies the reader's error into the result. An empty error string
 * stands for success.
 */
#include "quillmere/styles/xml_reader.h"
#include "quillmere/styles/xml_tree.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace quillmere::styles;

struct XmlReadResult {
    XmlElement root;
    QString error;
    int line = 0;
};

// A whole file read as a tree, or where and why the reader gave up.
XmlReadResult readXmlTree(const QByteArray& data)
{
    XmlReadResult result;
    XmlReader xml(data);
    auto token = xml.next();
    // On success one more token is pulled, because only that shows what follows the root:
    // "<style/>\n<style/>" fails here. A false return becomes Invalid, so both kinds of failure
    // are reported below.
    if (token == XmlReader::StartElement)
        token = readElement(xml, result.root) ? xml.next() : XmlReader::Invalid;
    if (token == XmlReader::Invalid) {
        result.error = xml.error();
        result.line = xml.line();
    }
    return result;
}

TEST(XmlTree, ReadsWhatStylesAndLocalesWrite)
{
    const XmlReadResult xml = readXmlTree(R"xml(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE locale [ <!ELEMENT locale ANY> ]>
<!-- a comment -->
<locale xmlns="http://purl.org/net/xbiblio/csl" xml:lang='en-US'>
  <term name="and" delimiter="&amp;&#160;&#x2013;&lt;&quot;&apos;&gt;">x &amp; y&#8217;s <![CDATA[<b>]]></term>
  <empty/><?pi ignored?>
  <term name="multi
line"
        other="a&#10;b">Ünïcode
</term>
</locale>
)xml");
    ASSERT_TRUE(xml.error.isEmpty()) << xml.error.toStdString();
    const XmlElement& root = xml.root;
    EXPECT_EQ(root.name, u"locale");
    EXPECT_EQ(root.line, 4);
    // The namespace declaration is not an attribute.
    EXPECT_FALSE(root.attributes.contains(u"xmlns"));
    EXPECT_EQ(root.attribute(u"xml:lang"), u"en-US");
    // The elements are indexed below, so a wrong count must end the test. Whitespace and the
    // processing instruction add no children.
    ASSERT_EQ(root.children.size(), 3u);
    const XmlElement& term = root.children[0];
    EXPECT_EQ(term.attribute(u"delimiter"), u"&\u00a0\u2013<\"'>");
    // Entity, character reference and CDATA join into one text; the CDATA "<b>" does not become a
    // child.
    EXPECT_EQ(term.text, u"x & y\u2019s <b>");
    EXPECT_EQ(root.children[1].name, u"empty");
    EXPECT_TRUE(root.children[1].children.empty());
    const XmlElement& multi = root.children[2];
    EXPECT_EQ(multi.line, 7);
    // Line ends in attributes read as spaces, but a character reference keeps its newline.
    EXPECT_EQ(multi.attribute(u"name"), u"multi line");
    EXPECT_EQ(multi.attribute(u"other"), u"a\nb");
    EXPECT_EQ(multi.text, u"Ünïcode\n");
}

TEST(XmlTree, BadXmlNamesTheLine)
{
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"<style>\n<citation>\n</style>", 3, "</style> closes <citation>"},
        {"<style>\n<text value=\"&nbsp;\"/></style>", 2, "unknown entity"},
        {"<style>\n\n<text>&#0;</text></style>", 3, "unknown entity"},
        {"<style>\n<text>", 2, "ends inside <text>"},
        {"<style/>\n<style/>", 2, "second root"},
        {"<style a='1'\n a='2'/>", 2, "given twice"},
        {"text\n<style/>", 1, "outside the root"},
        {"<style>\n<text value=x/></style>", 2, "not quoted"},
        {"<style>\n<!-- open", 2, "comment is not closed"},
        {"<style>\n</>", 2, "bad end tag"},
        {"<?xml version='1.0' encoding='ISO-8859-1'?>\n<style/>", 1, "declared ISO-8859-1"},
        {"\xFF\xFE<", 1, "UTF-16"},
    };
    for (const Case& c : cases) {
        const XmlReadResult xml = readXmlTree(c.text);
        EXPECT_TRUE(xml.error.contains(QString::fromUtf8(c.message)))
            << c.text << ": " << xml.error.toStdString();
        EXPECT_EQ(xml.line, c.line) << c.text;
    }
}

}  // namespace
