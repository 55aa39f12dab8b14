// Files as an attacker or an old reference manager writes them: bytes that are not UTF-8, XML
// that is not well-formed, and a file read an entry at a time that must read as a whole.
#include "interchange_fixtures.h"

#include "quillmere/interchange/item_ids.h"
#include "quillmere/interchange/text_encoding.h"

#include "support/printers.h"

#include <QJsonDocument>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

using namespace quillmere::interchange;
using namespace interchange_fixtures;

const QString kReadAsWindows1252 = u"not UTF-8: read as Windows-1252"_qs;

QString text(const QJsonObject& item, const char* variable)
{
    return item.value(QLatin1StringView(variable)).toString();
}

QString family(const QJsonObject& item)
{
    return item.value(u"author").toArray().at(0).toObject().value(u"family").toString();
}

bool saysReadAsWindows1252(const ReadItems& read)
{
    return std::any_of(read.problems.begin(), read.problems.end(),
                       [](const InterchangeProblem& p) { return p.message == kReadAsWindows1252; });
}

TEST(Utf8Check, ValidOnlyAsRfc3629HasIt)
{
    struct Case {
        QByteArray bytes;
        bool valid;
    };
    const Case cases[] = {
        {"plain", true},
        {"Caf\xC3\xA9 \xE2\x80\x93 \xF0\x9F\x93\x9A", true},  // é, en dash, a book
        {"\xF4\x8F\xBF\xBF", true},  // U+10FFFF
        {"ends in a lead byte \xF0", false},
        {"\xE2\x80", false},  // cut short
        {"\xC0\xAF", false},  // an overlong slash
        {"\xE0\x80\xAF", false},
        {"\xED\xA0\x80", false},  // a surrogate
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
        {"\xF8\x88\x80\x80\x80", false},  // the five-byte form the library still decodes
        {"\x80 alone", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid);
    }
}

// The library takes a lead byte's continuation bytes without looking for the end of the text,
// so a field that ends in one brought foreign bytes into the title (or past its buffer).
TEST(NotUtf8, ATextThatEndsInALeadByteIsReadAsWindows1252)
{
    const QByteArray title(70, 'A');
    struct Case {
        const char16_t* format;
        QByteArray bytes;
    };
    const Case cases[] = {
        {u"ris", "TY  - JOUR\nTI  - " + title + "\xF0\nAU  - Doe, J\nPY  - 2000\nER  - \n"},
        {u"bibtex", "@article{k, title = {" + title + "\xF0}, author = {Doe, J}, year = 2000}\n"},
        {u"endnote", "%0 Journal Article\n%T " + title + "\xF0\n%A Doe, J\n%D 2000\n"},
        {u"nbib", "PMID- 1\nTI  - " + title + "\xF0\nFAU - Doe, J\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.format).toStdString());
        const ReadItems read = readItems(c.bytes, format(c.format));
        ASSERT_EQ(read.items.size(), 1);
        EXPECT_EQ(text(read.items[0].toObject(), "title"), QString::fromLatin1(title) + u'ð');
        EXPECT_TRUE(saysReadAsWindows1252(read));
    }
}

TEST(NotUtf8, ALatin1FileIsReadAsItsWriterMeantAndTheSummarySaysSo)
{
    const QByteArray latin1 = "TY  - JOUR\nTI  - Caf\xE9 au lait \x96 a \x93history\x94\n"
                              "AU  - M\xFCller, J\nPY  - 2000\nER  - \n";
    const ReadItems read = readItems(latin1, format(u"ris"));
    ASSERT_EQ(read.items.size(), 1);
    const QJsonObject item = read.items[0].toObject();
    EXPECT_EQ(text(item, "title"), u"Café au lait – a “history”"_qs);
    EXPECT_EQ(family(item), u"Müller"_qs);
    EXPECT_EQ(read.problems.first().message, kReadAsWindows1252);

    // UTF-8, with or without a byte-order mark, is taken as it is and nothing is said.
    for (const QByteArray& utf8 : {QString::fromLatin1(latin1).toUtf8(),
                                   "\xEF\xBB\xBF" + QString::fromLatin1(latin1).toUtf8()}) {
        const ReadItems plain = readItems(utf8, format(u"ris"));
        ASSERT_EQ(plain.items.size(), 1);
        EXPECT_EQ(family(plain.items[0].toObject()), u"Müller"_qs);
        EXPECT_FALSE(saysReadAsWindows1252(plain));
    }
}

// A NUL ends a text for some of the library and not for the rest, which then reads past a buffer
// (found by the fuzzer in BibLaTeX's LaTeX decoding). UTF-16, which is full of them, is read as
// the text it is when its byte-order mark says so.
TEST(NotUtf8, NulBytesAreRefusedAndUtf16IsKnownByItsMark)
{
    const ReadItems nul =
        readItems(QByteArray("@Article{k,\nissn=\0\0\0\x06\"0022-1430\",\n}\n", 33),
                  format(u"biblatex"));
    EXPECT_FALSE(nul.readable);
    EXPECT_EQ(nul.problems, (QList<InterchangeProblem>{
                                {0, u"holds NUL bytes, which no text does; not read"_qs}}));

    const QString ris = u"TY  - BOOK\nTI  - Straßen und Plätze\nER  - \n"_qs;
    for (const QStringConverter::Encoding encoding :
         {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        const ReadItems read = readItems(QByteArray(encoder(ris)), format(u"ris"));
        ASSERT_EQ(read.items.size(), 1);
        EXPECT_EQ(text(read.items[0].toObject(), "title"), u"Straßen und Plätze"_qs);
        EXPECT_TRUE(read.problems.isEmpty());
    }
}

// The library's XML parser ran past its buffer on an element left open: 74 bytes that crashed
// every import of MEDLINE XML.
TEST(BadXml, IsRefusedBeforeTheLibrarySeesIt)
{
    struct Case {
        const char16_t* format;
        QByteArray bytes;
        const char* problem;
    };
    const Case cases[] = {
        {u"medline", "<MedlineCitation><Article><AuthorList><Author><Initials></MedlineCitation>",
         "not well-formed XML: Opening and ending tag mismatch. (line 1, column 74)"},
        {u"endnote-xml", "<xml><records><record><titles><title>T</record></records></xml>",
         "not well-formed XML: Opening and ending tag mismatch. (line 1, column 47)"},
        {u"word2007", "<b:Sources><b:Source><b:Title>T</b:Title></b:Source>",
         "not well-formed XML: Premature end of document. (line 1, column 52)"},
        {u"mods",
         "<!DOCTYPE mods [<!ENTITY a \"aaaaaaaaaa\">]><mods><titleInfo><title>&a;</title>"
         "</titleInfo></mods>",
         "declares a document type of its own; not read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        const ReadItems read = readItems(c.bytes, format(c.format));
        EXPECT_FALSE(read.readable);
        ASSERT_EQ(read.problems.size(), 1);
        EXPECT_EQ(read.problems[0].message, QString::fromUtf8(c.problem));
    }
}

QJsonObject withTitle(const QJsonArray& items, const QString& title)
{
    for (const QJsonValue& item : items) {
        if (text(item.toObject(), "title") == title)
            return item.toObject();
    }
    return {};
}

// Read whole, the library compares every key with all before it: time grows with the square of
// the entries. Read an entry at a time, each must still get what the whole file gave it.
TEST(EntryAtATime, BibTeXKeepsItsAbbreviationsCrossrefsAndDuplicateKeys)
{
    const ReadItems read =
        readItems(dataFile(u"abbreviations_and_crossrefs.bib"_qs), format(u"bibtex"));
    ASSERT_TRUE(read.readable);
    QStringList titles;
    QStringList ids;
    for (const QJsonValue& item : read.items) {
        titles << text(item.toObject(), "title");
        ids << text(item.toObject(), "id");
    }
    // No record is made of the @string, @preamble and @comment parts; the entry left open ends
    // where the next begins.
    EXPECT_EQ(titles, (QStringList{u"Ice in Motion"_qs, u"Ice at Rest"_qs, u"Snow Lines"_qs,
                                   u"A note (with parentheses)"_qs, u"Left open, publisher = hp"_qs,
                                   u"After the open one"_qs, u"Later Ice"_qs,
                                   u"Proceedings of the Snow Conference"_qs, u"Drifts"_qs}));
    EXPECT_EQ(ids,
              (QStringList{u"doe2000a"_qs, u"doe2000b"_qs, u"poe2001"_qs, u"note1"_qs, u"open"_qs,
                           u"after"_qs, u"lee2003"_qs, u"conf2001"_qs, u"loe2001"_qs}));
    const QJsonArray& items = read.items;
    EXPECT_EQ(text(withTitle(items, u"Ice in Motion"_qs), "container-title"),
              u"Journal of Glaciology"_qs);
    EXPECT_EQ(text(withTitle(items, u"Ice at Rest"_qs), "container-title"),
              u"Journal of Glaciology Online"_qs);
    // An abbreviation defined again holds from there on.
    EXPECT_EQ(text(withTitle(items, u"Later Ice"_qs), "container-title"), u"Glaciology Letters"_qs);
    EXPECT_EQ(text(withTitle(items, u"After the open one"_qs), "publisher"), u"Harbor Press"_qs);
    EXPECT_EQ(text(withTitle(items, u"A note (with parentheses)"_qs), "note"), u"kept"_qs);
    // Both papers take their proceedings from the entry their crossref names, which comes
    // after one and before the other.
    for (const QString& paper : {u"Snow Lines"_qs, u"Drifts"_qs}) {
        SCOPED_TRACE(paper.toStdString());
        const QJsonObject item = withTitle(items, paper);
        EXPECT_EQ(text(item, "type"), u"paper-conference"_qs);
        EXPECT_EQ(text(item, "container-title"), u"Proceedings of the Snow Conference"_qs);
        EXPECT_EQ(text(item, "publisher"), u"Harbor Press"_qs);
    }
}

TEST(EntryAtATime, TaggedFormatsAndXmlCollectionsComeApartWhereTheirReadersPartThem)
{
    struct Case {
        const char16_t* format;
        QByteArray bytes;
        QStringList titles;
    };
    const QByteArray pubmed = dataFile(u"pubmed.xml"_qs);
    const QByteArray article =
        pubmed.sliced(pubmed.indexOf("<PubmedArticle>"))
            .first(pubmed.indexOf("</PubmedArticleSet>") - pubmed.indexOf("<PubmedArticle>"));
    QByteArray second = article;
    second.replace("Glacier retreat in the Alps.", "Moraines.");
    const Case cases[] = {
        // A TY line starts an entry, with or without an ER before it; lines between are not
        // any entry's.
        {u"ris",
         "TY  - JOUR\nTI  - One\nTY  - BOOK\nTI  - Two\nER  - \nTI  - stray\nER  - \n"
         "TY  - CHAP\nTI  - Three\nER  - \n",
         {u"One"_qs, u"Two"_qs, u"Three"_qs}},
        // Only an empty line ends an entry, not one of blanks.
        {u"endnote",
         "%0 Book\n%T One\n\n\n%0 Book\n%T Two\n \n%J Same\n\r\n%0 Book\n%T Three\n",
         {u"One"_qs, u"Two"_qs, u"Three"_qs}},
        // The library never came back from a PMID line inside an entry.
        {u"nbib",
         "PMID- 1\nTI  - One\n\nPMID- 2\nTI  - Two\nPMID- 3\nTI  - Three\n",
         {u"One"_qs, u"Two"_qs, u"Three"_qs}},
        {u"medline",
         pubmed.first(pubmed.indexOf("<PubmedArticle>")) + article + "<!-- between -->" + second
             + "</PubmedArticleSet>\n",
         {u"Glacier retreat in the Alps."_qs, u"Moraines."_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.format).toStdString());
        const ReadItems read = readItems(c.bytes, format(c.format));
        QStringList titles;
        for (const QJsonValue& item : read.items)
            titles << text(item.toObject(), "title");
        EXPECT_EQ(titles, c.titles);
    }
    // Entries without a key are named as the whole file named them: by author and year, or by
    // their number.
    const ReadItems keyless = readItems("TY  - JOUR\nTI  - A\nER  - \nTY  - JOUR\nTI  - B\n"
                                        "AU  - Doe, J\nPY  - 2000\nER  - \nTY  - JOUR\nTI  - C\n"
                                        "AU  - Doe, J\nPY  - 2000\nER  - \nTY  - JOUR\nTI  - D\n"
                                        "ER  - \n",
                                        format(u"ris"));
    QStringList ids;
    for (const QJsonValue& item : keyless.items)
        ids << text(item.toObject(), "id");
    EXPECT_EQ(ids, (QStringList{u"ref1"_qs, u"Doe2000a"_qs, u"Doe2000b"_qs, u"ref4"_qs}));
}

TEST(ItemIds, AKeyGivenTwiceIsMarkedWithLettersThatMakeNoOtherId)
{
    QJsonArray items;
    for (const char* id : {"smith", "smith", "jones", "smitha", "smith"})
        items.append(QJsonObject{{u"id"_qs, QString::fromLatin1(id)}});
    for (int i = 0; i < 27; ++i)
        items.append(QJsonObject{{u"id"_qs, u"k"_qs}});
    makeIdsUnique(items);
    QStringList ids;
    for (const QJsonValue& item : items)
        ids << text(item.toObject(), "id");
    EXPECT_EQ(ids.first(5),
              (QStringList{u"smithb"_qs, u"smithc"_qs, u"jones"_qs, u"smitha"_qs, u"smithd"_qs}));
    EXPECT_EQ(ids[5], u"ka"_qs);
    EXPECT_EQ(ids[30], u"kz"_qs);
    EXPECT_EQ(ids[31], u"kaa"_qs);
}

}  // namespace
