// The popular styles on realistic items, compared with pandoc --citeproc, an independent CSL
// processor, run as a black box: books with editors, translators and editions, a chapter,
// journal articles with DOIs and eight authors, an organisation as author, particles ("van",
// "van den"), accented names, a page without a date.
#include "qmf/command_line.h"
#include "quillmere/styles/engine.h"
#include "quillmere/styles/locale_loader.h"
#include "quillmere/styles/style.h"
#include "quillmere/styles/style_catalogue.h"

#include "support/pandoc_reader.h"
#include "support/printers.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace quillmere::styles;

QString itemsPath()
{
    return qEnvironmentVariable("QUILLMERE_SOURCE_DIR")
           + QStringLiteral("/tests/styles/data/popular_items.json");
}

// pandoc's plain text: one paragraph a line, empty lines between them dropped.
QStringList pandoc(const QString& style, const QByteArray& markdown)
{
    return QString::fromUtf8(
               pandocOutput(markdown,
                            {QStringLiteral("--citeproc"), QStringLiteral("--csl"),
                             resolveStyle(style, defaultStyleFolder()),
                             QStringLiteral("--bibliography"), itemsPath(), QStringLiteral("-t"),
                             QStringLiteral("plain"), QStringLiteral("--wrap=none")}))
        .split(u'\n', Qt::SkipEmptyParts);
}

struct Ours {
    QStringList bibliography;
    QString citation;
};

Ours ours(const QString& styleId)
{
    const StyleResult style = Style::fromFile(resolveStyle(styleId, defaultStyleFolder()));
    EXPECT_TRUE(style.style) << style.error.toStdString();
    if (!style.style)
        return {};
    Engine engine(*style.style, loadLocale(*style.style, {}, defaultLocaleFolder()));
    QFile file(itemsPath());
    file.open(QIODevice::ReadOnly);
    const std::vector<Item> items = readItemsJson(file.readAll()).items;
    engine.setItems(items);
    Ours out;
    Citation citation;
    for (const char16_t* id : {u"eco", u"many", u"who"}) {
        CitationItem item;
        item.id = QString::fromUtf16(id);
        citation.items.push_back(item);
    }
    out.citation = toPlainText(engine.renderCitations({citation}).value(0), engine.quotes());
    engine.setItems(items);  // the bibliography of every item, not the cited ones
    for (const QString& entry : engine.renderBibliography())
        out.bibliography << toPlainText(entry, engine.quotes());
    return out;
}

class PopularStyle : public ::testing::TestWithParam<const char*> {};

TEST_P(PopularStyle, BibliographyAgreesWithPandoc)
{
    const QString style = QString::fromLatin1(GetParam());
    QStringList expected = pandoc(style, "---\nnocite: '@*'\n---\n");
    ASSERT_FALSE(expected.isEmpty()) << "pandoc gave nothing";
    QStringList actual = ours(style).bibliography;
    const QString gogh = QStringLiteral("van Gogh");
    const bool sortOnly = style == u"harvard-cite-them-right"
                          || style == u"american-sociological-association"
                          || style == u"american-political-science-association";
    if (sortOnly) {
        // These styles demote "van" for sorting only: "van Gogh" sorts under G, between Eco and
        // Østergaard, as CSL 1.0.2 has it; pandoc sorts it under V. The entries
        // themselves must agree.
        ASSERT_GE(actual.size(), 3);
        EXPECT_TRUE(actual.at(2).startsWith(gogh)) << actual.at(2).toStdString();
        expected.sort();
        actual.sort();
    }
    EXPECT_EQ(actual, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, PopularStyle,
    ::testing::Values("apa", "modern-language-association", "chicago-author-date",
                      "chicago-note-bibliography", "harvard-cite-them-right", "ieee", "vancouver",
                      "american-medical-association", "american-sociological-association",
                      "american-political-science-association", "nature", "turabian-author-date"),
    [](const auto& info) {
        std::string name = info.param;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(PopularStyleCitation, InTextCitationsAgreeWithPandoc)
{
    for (const char* style : {"apa", "chicago-author-date", "ieee", "harvard-cite-them-right"}) {
        const QStringList expected = pandoc(QString::fromLatin1(style), "[@eco; @many; @who]\n");
        ASSERT_FALSE(expected.isEmpty()) << style;
        EXPECT_EQ(ours(QString::fromLatin1(style)).citation, expected.first()) << style;
    }
}

// The RTF qmf render writes, read back by pandoc's RTF reader, says what the plain text says.
TEST(PopularStyleRtf, PandocReadsTheSameEntries)
{
    auto render = [](const QString& format) {
        QBuffer out, err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        qmf::runQmf({QStringLiteral("qmf"), QStringLiteral("render"), itemsPath(),
                     QStringLiteral("--style"), QStringLiteral("chicago-author-date"),
                     QStringLiteral("--format"), format},
                    out, err);
        return out.data();
    };
    const QStringList read =
        QString::fromUtf8(
            pandocOutput(render(QStringLiteral("rtf")),
                         {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"),
                          QStringLiteral("plain"), QStringLiteral("--wrap=none")}))
            .split(u'\n', Qt::SkipEmptyParts);
    const QStringList text =
        QString::fromUtf8(render(QStringLiteral("text"))).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(read.size(), 6);
    EXPECT_EQ(read, text);
}

}  // namespace
