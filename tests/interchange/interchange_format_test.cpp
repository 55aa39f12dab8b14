/*
 * Checks how a format is picked and how deeply input nests. A path's extension picks the format,
 * the root element decides between the XML formats, and formatNamed takes the exact name. Each
 * lookup gives a null pointer when nothing matches, so the loops check the pointer before they
 * read a name through it. The paths need not exist, since the start of a file is passed in beside
 * its path.
 */
#include "quillmere/interchange/interchange_format.h"
#include "quillmere/interchange/nesting_depth.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace quillmere::interchange;

TEST(InterchangeFormat, ExtensionChoosesTheFormat)
{
    struct Case {
        const char* path;
        const char* format;  // nullptr: no format claims it
    };
    // Capitals do not matter (REFS.BIB), and only the last extension counts: archive.bib.gz ends
    // in gz, so no format claims it.
    const Case cases[] = {
        {"refs.bib", "bibtex"},    {"/home/a/REFS.BIB", "bibtex"}, {"refs.biblatex", "biblatex"},
        {"catalogue.ris", "ris"},  {"library.enw", "endnote"},     {"pubmed.nbib", "nbib"},
        {"export.xml", "mods"},    {"items.json", "csl-json"},     {"notes.txt", nullptr},
        {"no-extension", nullptr}, {"archive.bib.gz", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const InterchangeFormat* found = formatForPath(QString::fromUtf8(c.path));
        // A row without a format must leave the loop here, since the lines below read through both
        // pointers.
        if (!c.format) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->name.toString(), QString::fromUtf8(c.format));
    }
}

TEST(InterchangeFormat, XmlFileIsKnownByItsRootElement)
{
    struct Case {
        const char* start;
        const char* format;
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\"?>\n<modsCollection xmlns=\"http://www.loc.gov/mods/v3\">", "mods"},
        {"<mods version=\"3.7\">", "mods"},
        {"<?xml version=\"1.0\"?><xml><records><record>", "endnote-xml"},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE PubmedArticleSet>\n<!-- from PubMed -->\n"
         "<PubmedArticleSet>",
         "medline"},
        {"<b:Sources SelectedStyle=\"\" xmlns:b=\"http://schemas.openxmlformats.org/\">",
         "word2007"},
        {"<html><body>", "mods"},  // unknown: the extension's own format, which then says why
        {"", "mods"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        // The path is the same for every row, so only the start can make the difference.
        const InterchangeFormat* found = formatForFile(u"Sources.XML"_qs, c.start);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->name.toString(), QString::fromUtf8(c.format));
    }
    // Only an XML file is looked into.
    EXPECT_EQ(formatForFile(u"refs.bib"_qs, "<mods>")->name.toString(), u"bibtex"_qs);
    EXPECT_EQ(formatForFile(u"refs.txt"_qs, "<mods>"), nullptr);
}

TEST(InterchangeFormat, NamesListWhatCanBeReadAndWritten)
{
    EXPECT_EQ(formatNames(false), u"csl-json|bibtex|biblatex|ris|endnote|endnote-xml|nbib|medline|"
                                  u"mods|word2007"_qs);
    // libbibutils writes neither EndNote XML nor MEDLINE XML.
    EXPECT_EQ(formatNames(true), u"csl-json|bibtex|biblatex|ris|endnote|nbib|mods|word2007"_qs);
    // Names, unlike extensions, are matched with their capitals.
    EXPECT_EQ(formatNamed(u"BibTeX"), nullptr);
    ASSERT_NE(formatNamed(u"word2007"), nullptr);
    EXPECT_TRUE(formatNamed(u"word2007")->writable());
}

TEST(NestingDepth, BracesAndElements)
{
    // The entry's brace is 1, the title's 2, {B} and the outer brace of {{C}} 3, the inner one 4.
    EXPECT_EQ(braceDepth("@book{k, title = {A {B} {{C}}}}"), 4);
    // Escaped braces are characters, not nesting.
    EXPECT_EQ(braceDepth(R"(@book{k, title = {\{\{\{}})"), 2);
    // Closing braces with nothing open do not take the count below zero, or the last brace here
    // would end at -2.
    EXPECT_EQ(braceDepth("}}}{"), 1);
    // The declaration and the tags inside the comment do not count: a is 1, and b and c within it
    // are each 2.
    EXPECT_EQ(elementDepth("<?xml version=\"1.0\"?><!-- <a><b> --><a><b/><c>x</c></a>"), 2);
    EXPECT_EQ(elementDepth("<a><![CDATA[<b><c>]]></a>"), 1);
    // Elements left open count too, so depth can be measured on XML that is not well-formed.
    EXPECT_EQ(elementDepth("<a><a><a>"), 3);
    EXPECT_EQ(elementDepth("plain text"), 0);
}

}  // namespace
