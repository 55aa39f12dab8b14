// Save Structure and Load Structure of a bibliography with all 150 sources filled, timed on
// the wall clock from the call to the file on disk or the document filled, against what a
// user would notice.
#include "quillmere/document/bibliography_document.h"
#include "quillmere/structure/structure_file.h"

#include "ratio_report.h"
#include "support/fixtures/structure_fixtures.h"
#include "support/private_home.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace quillmere;

constexpr double kSaveBudgetMilliseconds = 5;
constexpr double kLoadBudgetMilliseconds = 5;

BibliographyDocument fullDocument()
{
    BibliographyDocument document;
    structure_fixtures::fillEverySource(document);
    return document;
}

QString scratchPath(const char* name)
{
    static const QTemporaryDir dir;
    return dir.filePath(QString::fromLatin1(name));
}

// A save mostly follows an edit: each one after a field changed, to the file the first bound.
void SaveStructure150(benchmark::State& state)
{
    BibliographyDocument document = fullDocument();
    SourceSlot& slot = *document.slot(SourceKind::Book, 7);
    const FieldRef title = fieldRef(u"BookT");
    const QString titles[] = {QStringLiteral("One title"), QStringLiteral("Another title")};
    StructureFile file;
    if (!file.saveAs(scratchPath("saved.QMF"), document).saved()) {
        state.SkipWithError("cannot write the scratch file");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        slot.setText(title, titles[++round % 2]);
        if (!file.save(document).saved())
            state.SkipWithError("the save failed");
    }
}
BENCHMARK(SaveStructure150)->UseRealTime();

void LoadStructure150(benchmark::State& state)
{
    const QString path = scratchPath("loaded.QMF");
    if (!StructureFile().saveAs(path, fullDocument()).saved()) {
        state.SkipWithError("cannot write the scratch file");
        return;
    }
    BibliographyDocument document;
    StructureFile file;
    for (auto _ : state) {
        if (!file.load(path, document).loaded)
            state.SkipWithError("the load failed");
    }
}
BENCHMARK(LoadStructure150)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    const PrivateHome home;
    return runBenchmarksWithBudgets(argc, argv,
                                    {{"SaveStructure150", kSaveBudgetMilliseconds},
                                     {"LoadStructure150", kLoadBudgetMilliseconds}});
}
