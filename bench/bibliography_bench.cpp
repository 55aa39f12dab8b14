// A CSL-JSON bibliography of 10,000 whole references, as a thesis's library grows to: opening
// it, saving it, and a keystroke in one of its sources with the preview in APA after it, each
// against what a user would notice.
#include "quillmere/citation/styled_list.h"
#include "quillmere/document/bibliography_document.h"
#include "quillmere/structure/structure_file.h"

#include "library_items.h"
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
            items.append(libraryItem(n));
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
