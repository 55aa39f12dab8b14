// The document operations a user runs most: filling a bibliography and emptying it again,
// each followed by what the window shows, against the bare cost of building the document.
#include "quillmere/document/bibliography_document.h"

#include "ratio_report.h"
#include "support/private_home.h"

#include <benchmark/benchmark.h>

namespace {

void BaselineConstruct(benchmark::State& state)
{
    for (auto _ : state) {
        quillmere::BibliographyDocument document;
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(BaselineConstruct);

void AddAndRemoveAll150(benchmark::State& state)
{
    for (auto _ : state) {
        quillmere::BibliographyDocument document;
        for (const quillmere::KindDef& kind : quillmere::allKinds()) {
            for (int i = 0; i < quillmere::kSlotsPerKind; ++i) {
                document.addSource(kind.kind);
                benchmark::DoNotOptimize(document.display());
            }
        }
        while (document.count() > 0) {
            document.removeCurrent();
            benchmark::DoNotOptimize(document.display());
        }
    }
}
BENCHMARK(AddAndRemoveAll150);

}  // namespace

int main(int argc, char** argv)
{
    const PrivateHome home;
    return runBenchmarksWithRatios(argc, argv, {{"AddAndRemoveAll150", "BaselineConstruct"}});
}
