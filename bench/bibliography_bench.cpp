// A CSL-JSON bibliography of 10,000 whole references, as a thesis's library grows to: opening
// it, saving it, and a keystroke in one of its sources with the preview in APA after it, each
// against what a user would notice.
#include "quillmere/citation/styled_list.h"
#include "quillmere/document/bibliography_document.h"
#include "quillmere/structure/structure_file.h"

#include "ratio_report.h"
#include "support/private_home.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace quillmere;

constexpr int kSources = 10000;
const QString kApa = QStringLiteral("/usr/share/citation-style-language/styles/apa.csl");
const QString kLocales = QStringLiteral("/usr/share/citation-style-language/locales");

QJsonObject person(int n)
{
    static const char* const families[] = {"Miller", "Chen",   "García", "Nguyen", "Kowalski",
                                           "Okafor", "Müller", "Rossi",  "Tanaka", "Dubois"};
    static const char* const givens[] = {"Anna",   "Wei",    "José",   "Linh", "Piotr",
                                         "Chioma", "Jürgen", "Giulia", "Yuki", "Claire"};
    return {{QStringLiteral("family"), QString::fromUtf8(families[n % 10])},
            {QStringLiteral("given"), QString::fromUtf8(givens[(n / 10) % 10])}};
}

// Articles, books and chapters with one to eight authors, dates, DOIs and pages.
QJsonObject item(int n)
{
    QJsonArray authors;
    for (int a = 0; a <= n % 8; ++a)
        authors.append(person(n * 7 + a));
    const char* const types[] = {"article-journal", "book", "chapter", "paper-conference"};
    QJsonObject item{
        {QStringLiteral("id"), QStringLiteral("item%1").arg(n)},
        {QStringLiteral("type"), QString::fromLatin1(types[n % 4])},
        {QStringLiteral("title"), QStringLiteral("On the measurement of thing number %1").arg(n)},
        {QStringLiteral("author"), authors},
        {QStringLiteral("issued"),
         QJsonObject{
             {QStringLiteral("date-parts"), QJsonArray{QJsonArray{1950 + n % 70, 1 + n % 12}}}}},
        {QStringLiteral("container-title"), QStringLiteral("Journal of Things %1").arg(n % 50)},
        {QStringLiteral("volume"), 1 + n % 40},
        {QStringLiteral("page"), QStringLiteral("%1-%2").arg(n % 300).arg(n % 300 + 12)},
        {QStringLiteral("DOI"), QStringLiteral("10.1000/thing.%1").arg(n)},
        {QStringLiteral("publisher"), QStringLiteral("Harbor Press")},
    };
    return item;
}

QString scratchPath(const char* name)
{
    static const QTemporaryDir dir;
    return dir.filePath(QString::fromLatin1(name));
}

const QString& libraryPath()
{
    static const QString path = [] {
        QJsonArray items;
        for (int n = 0; n < kSources; ++n)
            items.append(item(n));
        QFile file(scratchPath("library.json"));
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(items).toJson());
        return file.fileName();
    }();
    return path;
}

void Load10000(benchmark::State& state)
{
    for (auto _ : state) {
        StructureFile file;
        BibliographyDocument document;
        if (!file.load(libraryPath(), document).loaded)
            state.SkipWithError("the library does not load");
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(Load10000)->UseRealTime();

void Save10000(benchmark::State& state)
{
    StructureFile file;
    BibliographyDocument document;
    if (!file.load(libraryPath(), document).loaded
        || !file.saveAs(scratchPath("saved.json"), DocumentForm::CslJson, document).saved()) {
        state.SkipWithError("the library does not load or save");
        return;
    }
    const SlotRef edited = *document.sourceAt(kSources / 2);
    int round = 0;
    for (auto _ : state) {
        document.setFieldText(edited, 0,
                              (++round % 2) ? QStringLiteral("Ng") : QStringLiteral("Ngo"));
        if (!file.save(document).saved())
            state.SkipWithError("the save failed");
    }
}
BENCHMARK(Save10000)->UseRealTime();

// A keystroke in the author's last name of a source in the middle of the list, and its entry in
// APA: what the preview shows after it.
void KeystrokeToApaEntry10000(benchmark::State& state)
{
    StructureFile file;
    BibliographyDocument document;
    StyledListResult apa = loadStyledList(kApa, QStringLiteral("en-US"), kLocales);
    if (!file.load(libraryPath(), document).loaded || !apa.list) {
        state.SkipWithError("the library or APA does not load");
        return;
    }
    document.goTo(kSources / 2);
    const SlotRef edited = *document.currentSource();
    int round = 0;
    for (auto _ : state) {
        document.setFieldText(edited, 0,
                              (++round % 2) ? QStringLiteral("Ng") : QStringLiteral("Ngo"));
        benchmark::DoNotOptimize(apa.list->currentEntry(document));
    }
}
BENCHMARK(KeystrokeToApaEntry10000)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    const PrivateHome home;
    return runBenchmarksWithBudgets(argc, argv,
                                    {{"Load10000", 500},
                                     {"Save10000", 500},
                                     {"KeystrokeToApaEntry10000", 4}});
}
