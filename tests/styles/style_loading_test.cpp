/*
 * Loads styles and locales from text and from files in temporary folders, then checks the citation
 * they give or the error they report. Successful loads are often judged through citeOf, which
 * cites one book by Doe and Roe, so the word between the names shows which locale's term was used.
 * Tests derive their variants by replacing a piece of the two shared style texts. Files, links and
 * pipes have to be in place before the load that looks for them.
 */
#include "quillmere/styles/engine.h"
#include "quillmere/styles/locale_loader.h"
#include "quillmere/styles/style.h"

#include "support/printers.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace quillmere::styles;

// Tests insert locale blocks by replacing the exact text "<citation>", which occurs once. An
// attribute on that tag would make the replacement match nothing and leave the style unchanged
// without any error.
const QByteArray kParent = R"csl(<?xml version="1.0" encoding="utf-8"?>
<style xmlns="http://purl.org/net/xbiblio/csl" class="in-text" version="1.0">
  <info><title>Parent</title><id>http://www.zotero.org/styles/parent</id></info>
  <macro name="who"><names variable="author"><name form="short" and="text"/></names></macro>
  <citation><layout prefix="(" suffix=")"><text macro="who"/></layout></citation>
</style>)csl";

// Has no macro or citation of its own, so whatever it renders must come from the parent.
const QByteArray kChild = R"csl(<?xml version="1.0" encoding="utf-8"?>
<style xmlns="http://purl.org/net/xbiblio/csl" version="1.0" default-locale="de-AT">
  <info>
    <title>Child</title><id>http://www.zotero.org/styles/child</id>
    <link href="http://www.zotero.org/styles/parent" rel="independent-parent"/>
  </info>
</style>)csl";

// The folder must exist already, as QFile does not create it. A failed ASSERT leaves only this
// helper, and the calling test runs on. The bytes are flushed when the QFile closes at the end of
// the function.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

Item twoAuthors()
{
    return readItem(QJsonDocument::fromJson(R"({"id": "a", "type": "book",
        "author": [{"family": "Doe", "given": "J"}, {"family": "Roe", "given": "K"}]})")
                        .object());
}

// The id cited has to match the one in twoAuthors. With kParent and an English locale the result
// is "(Doe and Roe)".
QString citeOf(const Style& style, const Locale& locale)
{
    Engine engine(style, locale);
    engine.setItems({twoAuthors()});
    Citation citation;
    CitationItem item;
    item.id = QStringLiteral("a");
    citation.items.push_back(item);
    return toPlainText(engine.renderCitations({citation}).value(0), engine.quotes());
}

TEST(StyleLoading, DependentStyleTakesParentLayoutAndKeepsItsLanguage)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("parent.csl")), kParent);
    QDir(dir.path()).mkdir(QStringLiteral("dependent"));
    writeFile(dir.filePath(QStringLiteral("dependent/child.csl")), kChild);

    // The parent is found by the last part of its link plus ".csl": "styles/parent" leads to
    // parent.csl, here one folder above the child. Tests further down keep child and parent in the
    // same folder.
    const StyleResult child = Style::fromFile(dir.filePath(QStringLiteral("dependent/child.csl")));
    ASSERT_TRUE(child.style) << child.error.toStdString();
    EXPECT_EQ(child.style->title, u"Child");
    EXPECT_EQ(child.style->defaultLocale, u"de-AT");

    // de-AT has no file of its own in every release: de-DE stands in, then en-US.
    QStringList warnings;
    // No language is asked for, so the style's own default-locale decides; the "und" below shows
    // that German terms were reached.
    const Locale locale = loadLocale(*child.style, {}, defaultLocaleFolder(), &warnings);
    EXPECT_EQ(citeOf(*child.style, locale), u"(Doe und Roe)");
}

TEST(StyleLoading, UnknownLanguageFallsBackToEnglishWithAWarning)
{
    const StyleResult parent = Style::fromText(kParent, QStringLiteral("parent.csl"));
    ASSERT_TRUE(parent.style);
    QStringList warnings;
    const Locale locale =
        loadLocale(*parent.style, QStringLiteral("xx-YY"), defaultLocaleFolder(), &warnings);
    EXPECT_EQ(citeOf(*parent.style, locale), u"(Doe and Roe)");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains(u"xx-YY"));
}

TEST(StyleLoading, StyleLocaleOverridesTheLocaleFile)
{
    QByteArray text = kParent;
    // The block is marked "en" while the test asks for en-GB, so a block for the bare language
    // must also serve its regional variants.
    text.replace(
        "<citation>",
        R"csl(<locale xml:lang="en"><terms><term name="and">plus</term></terms></locale><citation>)csl");
    const StyleResult style = Style::fromText(text, QStringLiteral("own.csl"));
    ASSERT_TRUE(style.style);
    EXPECT_EQ(citeOf(*style.style,
                     loadLocale(*style.style, QStringLiteral("en-GB"), defaultLocaleFolder())),
              u"(Doe plus Roe)");
}

TEST(StyleLoading, StyleLocaleBlockSetsFormsOrdinalsAndOptions)
{
    QByteArray text = kParent;
    // Without xml:lang the block applies whatever the language, here to en-US.
    text.replace("<citation>", R"csl(<locale>
  <terms>
    <term name="editor" form="short">
      <single>ed.</single>
      <multiple>eds.</multiple>
    </term>
    <term name="ordinal">th</term>
  </terms>
  <style-options punctuation-in-quote="false"/>
</locale><citation>)csl");
    const StyleResult style = Style::fromText(text, QStringLiteral("own.csl"));
    ASSERT_TRUE(style.style) << style.error.toStdString();
    const Locale locale = loadLocale(*style.style, QStringLiteral("en-US"), defaultLocaleFolder());
    EXPECT_EQ(locale.text(QStringLiteral("editor"), QStringLiteral("short")), u"ed.");
    EXPECT_EQ(locale.text(QStringLiteral("editor"), QStringLiteral("short"), true), u"eds.");
    // The other forms stay as the locale file has them.
    EXPECT_EQ(locale.text(QStringLiteral("editor"), QStringLiteral("long"), true), u"editors");
    // One ordinal replaces every English one: 1 is no longer "1st".
    EXPECT_EQ(locale.ordinalSuffix(1, {}), u"th");
    EXPECT_FALSE(locale.punctuationInQuote);
}

TEST(StyleLoading, MacrosMayBeCalledBeforeTheyAreDefined)
{
    // Sort keys and calls name macros defined further down; a later definition of the same
    // name is the one used.
    const QByteArray text = R"csl(<style xmlns="http://purl.org/net/xbiblio/csl" version="1.0">
  <citation><sort><key macro="who"/></sort>
    <layout prefix="(" suffix=")"><text macro="who"/><text macro="when"/></layout></citation>
  <macro name="who"><text value="first"/></macro>
  <macro name="when"><text value=", n.d."/></macro>
  <macro name="who"><names variable="author"><name form="short" and="text"/></names></macro>
</style>)csl";
    const StyleResult style = Style::fromText(text, QStringLiteral("later.csl"));
    ASSERT_TRUE(style.style) << style.error.toStdString();
    ASSERT_EQ(style.style->citation.sort.size(), 1u);
    // The sort key holds an index into macros. Both definitions are called "who", so this check
    // cannot tell them apart; the citation below does, since the earlier one would print "first"
    // in place of the names.
    EXPECT_EQ(style.style->macros[size_t(style.style->citation.sort[0].macro)].name, u"who");
    EXPECT_EQ(citeOf(*style.style, loadLocale(*style.style, {}, defaultLocaleFolder())),
              u"(Doe and Roe, n.d.)");
}

TEST(StyleLoading, BadStyleFilesNameFileAndLine)
{
    struct Case {
        const char* what;
        QByteArray text;
        const char* message;
    };
    const Case cases[] = {
        {"not XML", "<style>\n<citation>\n</style>", "bad.csl:3: not XML"},
        {"not CSL", "<html/>", "bad.csl:1: not a CSL style"},
        {"unknown element",
         "<style>\n<citation><layout>\n<txt variable=\"title\"/></layout></citation></style>",
         "bad.csl:3: unknown element <txt>"},
        {"unknown macro",
         "<style><citation>\n<layout><text macro=\"nowhere\"/></layout></citation></style>",
         "bad.csl:2: unknown macro \"nowhere\""},
        {"macro recursion",
         "<style>\n<macro name=\"a\"><text macro=\"b\"/></macro>\n<macro name=\"b\"><text "
         "macro=\"a\"/>"
         "</macro><citation><layout><text macro=\"a\"/></layout></citation></style>",
         "calls itself"},
        {"no citation", "<style><info/></style>", "bad.csl:1: the style has no <citation>"},
        {"not XML after the layout",
         "<style><citation><layout/></citation>\n<macro name=\"a\"><text></macro></style>",
         "bad.csl:2: not XML"},
        {"no layout", "<style>\n<citation><sort/></citation></style>",
         "bad.csl:2: <citation> without <layout>"},
    };
    for (const Case& c : cases) {
        const StyleResult result = Style::fromText(c.text, QStringLiteral("bad.csl"));
        EXPECT_FALSE(result.style) << c.what;
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.message)))
            << c.what << ": " << result.error.toStdString();
    }
}

// A dependent style that names `parent` as its parent.
QByteArray childOf(const char* parent)
{
    // Works on a copy, so kChild stays as it is. Only the link changes: every style made here
    // keeps the id "styles/child", so a loop among them cannot be noticed from the ids.
    QByteArray text = kChild;
    return text.replace("styles/parent\"", QByteArray("styles/") + parent + '"');
}

TEST(StyleLoading, ParentsThatCannotBeUsedAreRefusedAtOnce)
{
    // Each of these once crashed, aborted or hung a window that remembered the style.
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("self.csl")), childOf("self"));
    writeFile(dir.filePath(QStringLiteral("ping.csl")), childOf("pong"));
    writeFile(dir.filePath(QStringLiteral("pong.csl")), childOf("ping"));
    writeFile(dir.filePath(QStringLiteral("to-zero.csl")), childOf("zero"));
    // Reading /dev/zero never reaches an end, so the kind of file has to be checked before its
    // content is read.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("zero.csl"))));
    writeFile(dir.filePath(QStringLiteral("to-fifo.csl")), childOf("fifo"));
    // Opening a pipe for reading normally blocks until something writes to it, and nothing here
    // does. The check must therefore come before a blocking open.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.csl"))).constData(), 0600),
              0);
    // A chain longer than any real one: deep1 → deep2 → … → deep9.
    for (int i = 1; i < 9; ++i)
        writeFile(dir.filePath(QStringLiteral("deep%1.csl").arg(i)),
                  childOf(QByteArray("deep" + QByteArray::number(i + 1)).constData()));
    // The chain ends in a complete style, so only its depth can make it fail. From deep1 there are
    // eight steps to this file, over the limit of 4; from deep6 there are three, which must load.
    writeFile(dir.filePath(QStringLiteral("deep9.csl")), kParent);

    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"self.csl", "the style names itself as parent"},
        {"ping.csl", "the parent styles name each other in a loop"},
        {"to-zero.csl", "not a regular file"},
        {"to-fifo.csl", "not a regular file"},
        {"fifo.csl", "not a regular file"},
        {"deep1.csl", "nested more than 4 deep"},
    };
    for (const auto& c : cases) {
        const StyleResult result = Style::fromFile(dir.filePath(QString::fromLatin1(c.file)));
        EXPECT_FALSE(result.style) << c.file;
        EXPECT_TRUE(result.error.contains(QString::fromLatin1(c.message)))
            << c.file << ": " << result.error.toStdString();
    }
    // A chain of a few steps still works.
    EXPECT_TRUE(Style::fromFile(dir.filePath(QStringLiteral("deep6.csl"))).style);
}

TEST(StyleLoading, LocaleFilesThatAreNoRegularFilesAreLeftOut)
{
    QTemporaryDir dir;
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("locales-en-US.xml")))
                         .constData(),
                     0600),
              0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"),
                            dir.filePath(QStringLiteral("locales-de-DE.xml"))));
    const StyleResult style = Style::fromText(kParent, QStringLiteral("parent.csl"));
    ASSERT_TRUE(style.style);
    QStringList warnings;
    const Locale locale = loadLocale(*style.style, QStringLiteral("de-DE"), dir.path(), &warnings);
    // One warning for the pipe and one for the link: de-DE is tried first, then en-US as the
    // fallback. The folder holds no other locale, and the call must still return.
    EXPECT_EQ(warnings.size(), 2) << warnings.join(u'\n').toStdString();
    forgetLocaleFiles();
}

TEST(StyleLoading, ThousandsOfAttributesCostNoMoreThanReadingThem)
{
    // Checking each attribute's name against all before it took 26 s for 200,000.
    auto styleWith = [](const QByteArray& extra) {
        QByteArray attributes;
        for (int i = 0; i < 200000; ++i)
            attributes += " a" + QByteArray::number(i) + "=\"x\"";
        return "<style><citation><layout><text value=\"x\"" + attributes + extra
               + "/></layout></citation></style>";
    };
    const StyleResult many = Style::fromText(styleWith({}), QStringLiteral("many.csl"));
    EXPECT_TRUE(many.style) << many.error.toStdString();
    // The loop has already written a17 near the start, and this one comes after the last of the
    // 200,000. The repeat must be found across that whole distance, while the distinct unknown
    // names above are accepted.
    const StyleResult repeated =
        Style::fromText(styleWith(" a17=\"y\""), QStringLiteral("repeated.csl"));
    EXPECT_FALSE(repeated.style);
    EXPECT_TRUE(repeated.error.contains(u"the attribute a17 is given twice"))
        << repeated.error.toStdString();
}

}  // namespace
