// The style engine on realistic items in APA, each figure against its baseline in the same
// run: the whole `qmf render` process against `pandoc --citeproc` on the same 100 to 50,000
// items; loading apa.csl and its locale against a bare XML pass over the same two files.
#include "quillmere/styles/engine.h"
#include "quillmere/styles/locale_loader.h"
#include "quillmere/styles/style.h"
#include "quillmere/styles/style_catalogue.h"

#include "child_output.h"
#include "ratio_report.h"
#include "support/private_home.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace quillmere::styles;

// The two keys are those of a name in CSL JSON, so the result serves for authors and editors
// alike.
QJsonObject person(const QString& family, const QString& given)
{
    return {{QStringLiteral("family"), family}, {QStringLiteral("given"), given}};
}

// Items of the kinds a student cites: books with editions and editors, chapters, journal
// articles with DOIs and many authors, reports by organisations, web pages without a date, and
// every tenth by the authors of the one before in the same year, which year suffixes set apart.
QByteArray itemsJson(int count)
{
    // Past the first 150, family names vary as in a long list: few authors share one.
    static const char16_t* endings[] = {u"",     u"sson", u"ford",  u"ley", u"berg", u"mann",
                                        u"ton",  u"wood", u"field", u"ski", u"ez",   u"ini",
                                        u"escu", u"ović", u"ides",  u"aki", u"sen",  u"stein"};
    // Eight names against at most seven authors an item, so no family name comes twice in one
    // item. Particles, an apostrophe and letters beyond ASCII are among them.
    static const char16_t* families[] = {u"Smith",          u"van den Berg", u"Müller",
                                         u"Østergaard",     u"Nguyen",       u"O'Brien",
                                         u"García Márquez", u"Lee"};
    // An item's place in this list is i % 5, and the tests below rely on it: 1 is a chapter, 2 a
    // journal article, 4 a web page. In another order the types would get the wrong fields.
    static const char16_t* types[] = {u"book", u"chapter", u"article-journal", u"report",
                                      u"webpage"};
    QJsonArray items;
    for (int i = 0; i < count; ++i) {
        QJsonArray authors;
        // One to seven authors: item 6 has seven, item 7 one again. Item 1000 starts with Smith
        // (1000 % 8 = 0), ending 125 % 18 = 17 and number 1000 / 1200 = 0, which makes
        // Smithstein0.
        for (int a = 0; a <= i % 7; ++a)
            authors.append(person(QString::fromUtf16(families[(i + a) % 8])
                                      + (i < 150 ? QString()
                                                 : QString::fromUtf16(endings[(i / 8 + a) % 18])
                                                       + QString::number(i / 1200)),
                                  QStringLiteral("Anna Maria %1").arg(QChar(u'A' + a))));
        QJsonObject item{{QStringLiteral("id"), QStringLiteral("item%1").arg(i)},
                         {QStringLiteral("type"), QString::fromUtf16(types[i % 5])},
                         {QStringLiteral("title"),
                          QStringLiteral("On the <i>nature</i> of things, part %1").arg(i)},
                         {QStringLiteral("author"), authors}};
        // Years run from 1990 to 2019 and months from 1 to 12: item 37 gets 1997 and month 2. The
        // date parts are an array within an array, and the QJsonValue around the inner one keeps
        // the braces from being taken for a plain copy of it.
        if (i % 5 != 4)
            item.insert(QStringLiteral("issued"),
                        QJsonObject{
                            {QStringLiteral("date-parts"),
                             QJsonArray{QJsonValue(QJsonArray{1990 + i % 30, 1 + i % 12})}}});
        // Item 42, for one, is in volume 42, issue 42 % 4 + 1 = 3, on pages 420-435.
        if (i % 5 == 2) {
            item.insert(QStringLiteral("container-title"), QStringLiteral("Journal of Studies"));
            item.insert(QStringLiteral("volume"), QString::number(i));
            item.insert(QStringLiteral("issue"), QString::number(i % 4 + 1));
            item.insert(QStringLiteral("page"),
                        QStringLiteral("%1-%2").arg(i * 10).arg(i * 10 + 15));
            item.insert(QStringLiteral("DOI"), QStringLiteral("10.1000/j.%1").arg(i));
        } else {
            item.insert(QStringLiteral("publisher"), QStringLiteral("University Press"));
            item.insert(QStringLiteral("publisher-place"), QStringLiteral("Oxford"));
            item.insert(QStringLiteral("edition"), QString::number(i % 3 + 1));
        }
        if (i % 5 == 1) {
            item.insert(QStringLiteral("container-title"), QStringLiteral("A Handbook"));
            item.insert(QStringLiteral("editor"),
                        QJsonArray{person(QStringLiteral("Roe"), QStringLiteral("Jane"))});
        }
        // Item 9 is a web page and item 8 a report, so the page gives up its own three authors for
        // the report's two and takes its date, September 1998. The item before must already be in
        // the array, which holds because each round ends by appending its own.
        if (i % 10 == 9) {
            const QJsonObject before = items.last().toObject();
            item.insert(QStringLiteral("author"), before.value(QStringLiteral("author")));
            item.remove(QStringLiteral("issued"));
            if (before.contains(QStringLiteral("issued")))
                item.insert(QStringLiteral("issued"), before.value(QStringLiteral("issued")));
        }
        items.append(item);
    }
    return QJsonDocument(items).toJson();
}

// The sizes a user's list reaches, from an essay's to a life's work.
constexpr int kSizes[] = {100, 1000, 10000, 50000};

// A benchmark of a whole list runs at every size.
void atEverySize(benchmark::internal::Benchmark* benchmark)
{
    // The size becomes part of the benchmark's name, as in QmfRenderProcess/100, and main() asks
    // for the figures by such names.
    for (const int count : kSizes)
        benchmark->Arg(count);
}

// The input files of the process benchmarks, written once into a temporary folder that is removed
// with this object. The folder member is built before the constructor's body runs, so the paths
// can be used there.
struct Fixture {
    Fixture()
    {
        for (int count : kSizes) {
            QFile file(itemsPath(count));
            file.open(QIODevice::WriteOnly);
            file.write(itemsJson(count));
        }
        QFile input(markdownPath());
        input.open(QIODevice::WriteOnly);
        // The text cites nothing, so the wildcard under nocite is what puts every item of the
        // bibliography into pandoc's list.
        input.write("---\nnocite: '@*'\n---\n");
    }
    QString itemsPath(int count) const
    {
        return dir.filePath(QStringLiteral("items-%1.json").arg(count));
    }
    QString markdownPath() const { return dir.filePath(QStringLiteral("cite.md")); }
    QString stylePath() const { return resolveStyle(QStringLiteral("apa"), defaultStyleFolder()); }
    QString localePath() const
    {
        return defaultLocaleFolder() + QStringLiteral("/locales-en-US.xml");
    }

    QTemporaryDir dir;
};

const Fixture& fixture()
{
    static const Fixture f;
    return f;
}

// Each round runs one whole child; the arguments are put together before the clock starts. A child
// that prints nothing counts as failed, and the benchmark then ends with an error instead of a
// figure.
void runProcess(benchmark::State& state, const QString& program, const QStringList& arguments)
{
    for (auto _ : state) {
        if (childOutput(program, arguments).isEmpty()) {
            state.SkipWithError("the process failed");
            return;
        }
    }
}

void QmfRenderProcess(benchmark::State& state)
{
    runProcess(state, QStringLiteral(QMF_BINARY),
               {QStringLiteral("render"), fixture().itemsPath(int(state.range(0))),
                QStringLiteral("--style"), QStringLiteral("apa")});
}
// The work is done in a child, which this process's own CPU time leaves out, so wall-clock time is
// what counts.
BENCHMARK(QmfRenderProcess)->Apply(atEverySize)->Unit(benchmark::kMillisecond)->UseRealTime();

void PandocCiteprocProcess(benchmark::State& state)
{
    runProcess(state, QStringLiteral("pandoc"),
               {QStringLiteral("--citeproc"), QStringLiteral("--csl"), fixture().stylePath(),
                QStringLiteral("--bibliography"), fixture().itemsPath(int(state.range(0))),
                QStringLiteral("-t"), QStringLiteral("plain"), fixture().markdownPath()});
}
// pandoc takes a minute or more for the longest list: each size is run once.
BENCHMARK(PandocCiteprocProcess)
    ->Apply(atEverySize)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void LoadApaWithLocale(benchmark::State& state)
{
    for (auto _ : state) {
        // Without this, a locale file remembered from the round before could spare the loader its
        // read, and the figure would no longer compare with the XML pass, which reads both files
        // each round.
        forgetLocaleFiles();
        const StyleResult style = Style::fromFile(fixture().stylePath());
        benchmark::DoNotOptimize(loadLocale(*style.style, {}, defaultLocaleFolder()));
    }
}
BENCHMARK(LoadApaWithLocale)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Reads both files and pulls every token but builds nothing from them, as a floor for the loader.
// atEnd() also turns true at a parse error, so a malformed file ends the loop too.
void BareXmlPassOverApaAndLocale(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& path : {fixture().stylePath(), fixture().localePath()}) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            QXmlStreamReader xml(file.readAll());
            while (!xml.atEnd())
                benchmark::DoNotOptimize(xml.readNext());
        }
    }
}
BENCHMARK(BareXmlPassOverApaAndLocale)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Members are initialised in the order they are declared, and locale is loaded from style, so
// style must stay above it. With 150 items the family names are still the plain ones, as the
// endings begin at item 150.
struct Loaded {
    Loaded()
        : style(*Style::fromFile(fixture().stylePath()).style)
        , locale(loadLocale(style, {}, defaultLocaleFolder()))
        , items(readItemsJson(itemsJson(150)).items)
    {
    }
    Style style;
    Locale locale;
    std::vector<Item> items;
};

const Loaded& loaded()
{
    static const Loaded l;
    return l;
}

// Each round makes a new engine, so none can reuse what another has worked out, and handing over
// the items is timed together with the rendering.
void RenderWhole150(benchmark::State& state)
{
    for (auto _ : state) {
        Engine engine(loaded().style, loaded().locale);
        engine.setItems(loaded().items);
        benchmark::DoNotOptimize(engine.renderBibliography());
    }
}
BENCHMARK(RenderWhole150)->Unit(benchmark::kMicrosecond)->UseRealTime();

// How often the engine renders an item's cite or entry, and its sort keys' macros, for one
// whole bibliography,
// and for every item cited once as the window numbers a citation: work that grows faster than
// the list shows here first.
void printRendersPerItem()
{
    std::printf("\nrenders per item (goal: at most about 2.5):\n");
    for (const char* id : {"apa", "modern-language-association", "chicago-note-bibliography"}) {
        const StyleResult loadedStyle =
            Style::fromFile(resolveStyle(QString::fromLatin1(id), defaultStyleFolder()));
        // A style that does not load is left out of the table; the others are still counted.
        if (!loadedStyle.style)
            continue;
        const Locale locale = loadLocale(*loadedStyle.style, {}, defaultLocaleFolder());
        for (int count : kSizes) {
            std::vector<Item> items = readItemsJson(itemsJson(count)).items;
            // Two engines, so that the renders for the bibliography and those for the citations
            // are counted apart.
            Engine bibliography(*loadedStyle.style, locale);
            bibliography.setItems(items);
            bibliography.renderBibliography();
            Engine citing(*loadedStyle.style, locale);
            // One citation for each item. Under a note style they are numbered 1, 2, 3 and so on,
            // from the count already in the list; other styles get 0.
            std::vector<Citation> citations;
            for (const Item& item : items)
                citations.push_back({{},
                                     loadedStyle.style->isNote ? int(citations.size()) + 1 : 0,
                                     {CitationItem{.id = item.id,
                                                   .locator = {},
                                                   .label = {},
                                                   .prefix = {},
                                                   .suffix = {}}}});
            // The items are moved away only here, after the citations have taken their ids and the
            // first engine has been given its items.
            citing.setItems(std::move(items));
            citing.renderCitations(citations);
            const Engine::RenderCounts b = bibliography.rendersDone(), c = citing.rendersDone();
            std::printf("  %-28s %5d items: bibliography %4.2f (sort keys %4.2f), every item "
                        "cited %4.2f (sort keys %4.2f)\n",
                        id, count, double(b.layouts) / count, double(b.sortKeys) / count,
                        double(c.layouts) / count, double(c.sortKeys) / count);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Declared first, so it is in place before the application object and outlives it.
    const PrivateHome home;
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    fixture();  // the item files are written before any timing starts
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const std::string& a, const std::string& b) {
        const double x = reporter.seconds(a), y = reporter.seconds(b);
        return y <= 0 ? 0.0 : x / y;
    };
    std::printf("\nratios (wall-clock time, same run):\n");
    for (int count : kSizes) {
        const std::string size = '/' + std::to_string(count);
        // Here pandoc's time is divided by ours, so higher is better: 20 s against 2 s prints
        // 10.0x. The loading ratio below is divided by its baseline, so lower is better.
        std::printf(
            "  pandoc --citeproc / qmf render, %5d items in APA: %6.1fx faster (goal: 10x)\n",
            count, ratio("PandocCiteprocProcess" + size, "QmfRenderProcess" + size));
    }
    std::printf("  loading apa.csl and en-US / bare XML pass:        %.2fx (goal: at most 2x)\n",
                ratio("LoadApaWithLocale", "BareXmlPassOverApaAndLocale"));
    printRendersPerItem();
    benchmark::Shutdown();
    // The goals are only printed: a missed one does not change the exit code.
    return 0;
}
