// Writes the seed files of the two style fuzzers into the folders given as arguments: styles
// (a few installed ones that use most of the language, and small ones made here that each use
// one corner of it) and CSL-JSON items of every shape the reader takes.
#include "quillmere/styles/style_catalogue.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// Opening with WriteOnly truncates, so a second run over the same folder replaces a seed of the
// same name instead of appending to it.
void write(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder + u'/' + name);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Wraps one snippet in a whole note style. The snippet lands in both the citation and the
// bibliography layout, so a single seed drives it in both places. `options` is pasted into the
// citation start tag as attributes; left empty, the tag becomes "<citation >", which is still
// well-formed XML.
QByteArray styleWith(const QByteArray& citationLayout, const QByteArray& options = {})
{
    return "<style xmlns=\"http://purl.org/net/xbiblio/csl\" version=\"1.0\" class=\"note\">"
           "<info><title>t</title></info><citation "
           + options + "><layout delimiter=\"; \">" + citationLayout
           + "</layout></citation><bibliography><sort><key variable=\"author\"/>"
             "</sort><layout>"
           + citationLayout + "</layout></bibliography></style>";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_style_seeds STYLE-FOLDER ITEMS-FOLDER\n");
        return 2;
    }
    // Arguments arrive in the platform's local encoding, so folder names are decoded from that
    // rather than as UTF-8.
    const QString styles = QString::fromLocal8Bit(argv[1]);
    const QString items = QString::fromLocal8Bit(argv[2]);
    // mkpath creates missing parents too and accepts a folder that is already there, so the tool
    // can run again over an existing corpus.
    QDir().mkpath(styles);
    QDir().mkpath(items);

    using quillmere::styles::defaultStyleFolder;
    using quillmere::styles::resolveStyle;
    // Copies installed styles byte for byte under their id, so "apa" becomes apa.csl. An id whose
    // file cannot be opened is left out, and the small styles below are still written.
    for (const char* id :
         {"apa", "ieee", "chicago-fullnote-bibliography", "modern-language-association"}) {
        QFile installed(resolveStyle(QString::fromLatin1(id), defaultStyleFolder()));
        if (installed.open(QIODevice::ReadOnly))
            write(styles, QString::fromLatin1(id) + QStringLiteral(".csl"), installed.readAll());
    }
    // With et-al-min 2 and et-al-use-first 1, an item with two authors is cut to the first plus
    // "et al.". The title stands in when an item has neither author nor editor. Disambiguation and
    // collapsing are attributes of the citation element in CSL, hence the second argument.
    write(styles, QStringLiteral("names.csl"),
          styleWith("<names variable=\"author editor\"><name and=\"symbol\" et-al-min=\"2\" "
                    "et-al-use-first=\"1\" initialize-with=\". \" name-as-sort-order=\"first\"/>"
                    "<label prefix=\" (\" suffix=\")\"/><substitute><text variable=\"title\"/>"
                    "</substitute></names>",
                    "disambiguate-add-names=\"true\" disambiguate-add-givenname=\"true\" "
                    "disambiguate-add-year-suffix=\"true\" collapse=\"year-suffix\""));
    // Covers both ways CSL writes a date: the first takes its layout from the locale, the second
    // spells out its own day, month and year parts. The range-delimiter on the year matters for
    // ranges, joining two years with a slash.
    write(styles, QStringLiteral("dates.csl"),
          styleWith("<date variable=\"issued\" form=\"text\"/><date variable=\"issued\">"
                    "<date-part name=\"day\" form=\"ordinal\"/><date-part name=\"month\" "
                    "form=\"short\" strip-periods=\"true\"/><date-part name=\"year\" "
                    "range-delimiter=\"/\"/></date>"));
    // Gives each branch something different to render: a repeated cite with a locator, a book or
    // chapter, and everything else. CSL position tests are false inside a bibliography, so there
    // the same snippet goes straight to the type test, and an item such as an article ends at the
    // else branch.
    write(styles, QStringLiteral("choose.csl"),
          styleWith("<choose><if position=\"ibid-with-locator\"><text term=\"ibid\"/>"
                    "<label variable=\"locator\" form=\"short\"/><number variable=\"locator\" "
                    "form=\"roman\"/></if><else-if type=\"book chapter\" match=\"any\">"
                    "<group delimiter=\", \" prefix=\"[\" suffix=\"]\"><text variable=\"title\" "
                    "quotes=\"true\" text-case=\"title\"/><number variable=\"edition\" "
                    "form=\"long-ordinal\"/></group></else-if><else><text "
                    "variable=\"citation-number\"/></else></choose>"));

    // The plain case: a bare array with one item, dated 2 January 2000 by a single date-parts
    // entry.
    write(items, QStringLiteral("book.json"),
          R"([{"id": "a", "type": "book", "title": "T", "author": [{"family": "Doe", "given": "J"}],
               "issued": {"date-parts": [[2000, 1, 2]]}}])");
    // Here the list sits in an "items" object, one id is a number, and names and dates come in
    // several forms: a literal name, a raw date range, and date parts given as strings. In the raw
    // string literal, \n and \" stay as two characters each, so it is the JSON reader that turns
    // them into a line break and a quote.
    write(items, QStringLiteral("shapes.json"),
          R"({"items": [{"id": 1, "author": [{"literal": "Org"}, {"family": "van Gogh",
               "given": "Vincent, Jr."}], "issued": {"raw": "1999-05/2001"}, "page": "1-9",
               "accessed": {"season": 2, "date-parts": [["2001", "22"]], "circa": true},
               "note": "original-date: 1850\nISBN: 1"},
               {"id": "x", "title": "\"a 'b' c\" <b>d</b> <span class=\"nocase\">e</span>"}]})");
    // The first entry is an object whose fields have the wrong types; the other three are not
    // objects at all. The text itself is valid JSON, so it gets past parsing to the checks on each
    // value.
    write(items, QStringLiteral("wrong-types.json"),
          R"([{"id": [], "author": "Doe", "issued": 7, "title": {"x": null}}, 3, null, "s"])");
    // What the scan that splits a list must read as Qt's reader does.
    write(
        items, QStringLiteral("scan-quirks.json"),
        "\xEF\xBB\xBF[{\"id\": \"a\", \"id\": 1.5e3, \"\\u0069d\": \"\\u00e9\\x\", \"n\": [1., -0, "
        "1E+5, true, false, null, [], {}]}, {\"t\": \"\\ud83d\\ude00 \xC3\xA9 \x01\"}]");
    return 0;
}
