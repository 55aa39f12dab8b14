// Importing a bibliography as a user waits for it: BibTeX read through libbibutils at 1,000,
// 10,000 and 50,000 entries, in-process and as the child process the window runs (qmf convert),
// against pandoc reading the same file; then the child's peak memory. Writing a thousand entries
// is set against Qt's own writing of the same items as CSL-JSON.
#include "quillmere/interchange/interchange.h"

#include "child_output.h"
#include "ratio_report.h"
#include "support/private_home.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

using namespace quillmere::interchange;

// The lookup's result is dereferenced, so the name must be one that formatNamed knows.
const InterchangeFormat& bibtex() { return *formatNamed(u"bibtex"); }

// Journal articles as a catalogue exports them: three authors, accents, a DOI.
QByteArray bibtexEntries(int count)
{
    QByteArray text;
    // The index goes into the key, title and DOI, so entry 7 is key7 and Record 7; the rest is
    // fixed text. Entries thus have nearly the same length at every size, and time per entry can
    // be compared between sizes.
    for (int i = 0; i < count; ++i) {
        text += "@article{key" + QByteArray::number(i)
                + ",\n"
                  "  author = {M{\\\"u}ller, J{\\\"o}rg and Garc{\\'i}a, Mar{\\'i}a and "
                  "van der Berg, Anna},\n"
                  "  title = {Glacier Retreat in the {Alps}: Record "
                + QByteArray::number(i)
                + "},\n"
                  "  journal = {Journal of Glaciology}, year = {2019}, month = mar,\n"
                  "  volume = {65}, number = {251}, pages = {403--417},\n"
                  "  doi = {10.1017/jog.2019."
                + QByteArray::number(i) + "}\n}\n";
    }
    return text;
}

// main asks for the figures of 1000 and 50000 by name and needs the file of 50,000 entries, so
// those two sizes must stay here.
constexpr int kSizes[] = {1000, 10000, 50000};

// A benchmark of the import runs at every size.
void atEverySize(benchmark::internal::Benchmark* benchmark)
{
    for (const int count : kSizes)
        benchmark->Arg(count);
}

// The files, written once.
class Files {
public:
    Files()
    {
        // m_dir is a member, so the directory already exists when this body asks for paths in it.
        for (const int count : kSizes) {
            QFile file(path(count));
            file.open(QIODevice::WriteOnly);
            file.write(bibtexEntries(count));
        }
    }
    QString path(int count) const
    {
        return m_dir.filePath(QStringLiteral("entries-%1.bib").arg(count));
    }
    qint64 size(int count) const { return QFile(path(count)).size(); }

private:
    QTemporaryDir m_dir;
};

const Files& files()
{
    // Built on the first call, which main makes through qmfConvert before the benchmarks start, so
    // writing the files falls in no timed loop.
    static const Files f;
    return f;
}

QByteArray contents(int count)
{
    QFile file(files().path(count));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QStringList qmfConvert(int count)
{
    return {QStringLiteral("convert"), QStringLiteral("--from"),   QStringLiteral("bibtex"),
            QStringLiteral("--to"),    QStringLiteral("csl-json"), QStringLiteral("--"),
            files().path(count)};
}

void ReadBibTeX(benchmark::State& state)
{
    // Read before the loop, so only the parsing in memory is timed.
    const QByteArray bytes = contents(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readItems(bytes, bibtex()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadBibTeX)->Apply(atEverySize)->Unit(benchmark::kMillisecond);

// The window's import: the child reads the file, the window parses what it writes.
void QmfChildImport(benchmark::State& state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        const QByteArray json = childOutput(QStringLiteral(QMF_BINARY), qmfConvert(count));
        // A failed child gives empty output, which parses to an empty array, so its size of 0
        // differs from count; a partial import is caught the same way.
        if (QJsonDocument::fromJson(json).array().size() != count) {
            state.SkipWithError("qmf failed");
            return;
        }
    }
}
// The child's CPU time is not this process's, so the wall clock decides how many iterations to
// run.
BENCHMARK(QmfChildImport)->Apply(atEverySize)->Unit(benchmark::kMillisecond)->UseRealTime();

void PandocBibTeXToCslJson(benchmark::State& state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        const QByteArray json =
            childOutput(QStringLiteral("pandoc"),
                        {QStringLiteral("-f"), QStringLiteral("bibtex"), QStringLiteral("-t"),
                         QStringLiteral("csljson"), files().path(count)});
        // Only emptiness is tested and the JSON is not parsed, so pandoc's time leaves out the
        // parsing that QmfChildImport includes.
        if (json.isEmpty()) {
            state.SkipWithError("pandoc failed");
            return;
        }
    }
}
BENCHMARK(PandocBibTeXToCslJson)
    ->Apply(atEverySize)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

const QJsonArray& thousandItems()
{
    // Parsed once and shared by both writing benchmarks, so their ratio compares writers on the
    // same items.
    static const QJsonArray read = readItems(bibtexEntries(1000), bibtex()).items;
    return read;
}

void WriteCslJson(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument(thousandItems()).toJson());
}
BENCHMARK(WriteCslJson);

void WriteBibTeX(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(writeItems(thousandItems(), bibtex()));
}
BENCHMARK(WriteBibTeX);

// The largest resident set of a child that has ended, in MiB.
double childPeakMiB()
{
    rusage usage{};
    // The kernel counts children that have ended and been waited for, as childOutput does, and
    // keeps the largest, not the sum. On Linux ru_maxrss is in KiB: 204800 gives 200 MiB.
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv)
{
    const PrivateHome home;
    QCoreApplication app(argc, argv);
    // Measured first, while qmf is the only child that has run.
    childOutput(QStringLiteral(QMF_BINARY), qmfConvert(50000));
    const double peak = childPeakMiB();
    const double fileMiB = double(files().size(50000)) / (1024.0 * 1024.0);

    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A benchmark left out by a filter on the command line has no recorded runs and reads as 0.
    const auto at = [&](const std::string& name) { return reporter.seconds(name); };
    // Microseconds an entry: 0.6 s for 50,000 entries is 12, 0.01 s for 1,000 is 10, and the ratio
    // printed below would be 1.2. A ratio of 1 means time grows in step with size.
    const auto perEntry = [&](const char* name, int count) { return at(name) / count * 1e6; };
    std::printf("\nfigures (wall-clock time, same run) beside their budgets:\n");
    std::printf("  import of 50,000 BibTeX entries, child and window:  %6.2f s   (budget: 10 s)\n",
                at("QmfChildImport/50000"));
    std::printf("  time an entry at 50,000 / at 1,000, in-process:     %6.2f     (budget: 1.5, "
                "linear)\n",
                perEntry("ReadBibTeX/50000", 50000) / perEntry("ReadBibTeX/1000", 1000));
    for (const int count : kSizes) {
        // Above 1x pandoc is the slower; an import without a recorded time prints 0.0x instead of
        // dividing by zero.
        const double ours = at("QmfChildImport/" + std::to_string(count));
        std::printf("  pandoc / the import, %6d entries:               %6.1fx    (budget: at "
                    "least 1x)\n",
                    count,
                    ours > 0 ? at("PandocBibTeXToCslJson/" + std::to_string(count)) / ours : 0.0);
    }
    std::printf("  peak memory of the child, 50,000 entries (%.1f MiB): %6.0f MiB = %.1fx the "
                "file (budget: 32x, its limit)\n",
                fileMiB, peak, peak / fileMiB);
    // The floor keeps the divisor above zero when WriteCslJson has no time.
    std::printf("  writing BibTeX / CSL-JSON, 1,000 entries:           %6.1fx\n",
                at("WriteBibTeX") / std::max(at("WriteCslJson"), 1e-12));
    benchmark::Shutdown();
    return 0;
}
