// The document operations a user runs most: filling a bibliography and emptying it again,
// with a view that records what it is told, against the bare cost of building the document.
#include "quillmere/document/bibliography_document.h"
#include "quillmere/document/document_view.h"

#include "ratio_report.h"

#include <benchmark/benchmark.h>

namespace {

class CountingView final : public quillmere::DocumentView {
public:
    void hideAllFrames() override { ++calls; }
    void showSlotFrame(int, int) override { ++calls; }
    void setScrollMaximum(int) override { ++calls; }
    void setScrollValue(int) override { ++calls; }
    void setPositionText(const QString&) override { ++calls; }
    void reportError(const QString&) override { ++calls; }
    long calls = 0;
};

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
        CountingView view;
        document.setView(&view);
        for (int kind = 1; kind <= quillmere::kKindCount; ++kind) {
            for (int i = 0; i < quillmere::kSlotsPerKind; ++i)
                document.addSource(kind);
        }
        while (document.count() > 0)
            document.removeCurrent();
        benchmark::DoNotOptimize(view.calls);
    }
}
BENCHMARK(AddAndRemoveAll150);

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarksWithRatios(argc, argv, {{"AddAndRemoveAll150", "BaselineConstruct"}});
}
