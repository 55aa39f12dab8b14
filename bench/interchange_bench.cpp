// What reading and writing a thousand BibTeX entries costs through libbibutils and the
// mapping, against Qt's own parsing and writing of the same items as CSL-JSON.
#include "quillmere/interchange/interchange.h"

#include "ratio_report.h"
#include "support/private_home.h"

#include <benchmark/benchmark.h>

#include <QJsonDocument>

namespace {

using namespace quillmere::interchange;

constexpr int kEntries = 1000;

const InterchangeFormat& bibtex() { return *formatNamed(u"bibtex"); }

// A thousand journal articles as a catalogue exports them: three authors, accents, a DOI.
const QByteArray& bibtexEntries()
{
    static const QByteArray entries = [] {
        QByteArray text;
        for (int i = 0; i < kEntries; ++i) {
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
    }();
    return entries;
}

const QJsonArray& items()
{
    static const QJsonArray read = readItems(bibtexEntries(), bibtex()).items;
    return read;
}

void ParseCslJson(benchmark::State& state)
{
    const QByteArray json = QJsonDocument(items()).toJson();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(json));
}
BENCHMARK(ParseCslJson);

void ReadBibTeX(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readItems(bibtexEntries(), bibtex()));
}
BENCHMARK(ReadBibTeX);

void WriteCslJson(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument(items()).toJson());
}
BENCHMARK(WriteCslJson);

void WriteBibTeX(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(writeItems(items(), bibtex()));
}
BENCHMARK(WriteBibTeX);

}  // namespace

int main(int argc, char** argv)
{
    const PrivateHome home;
    return runBenchmarksWithRatios(argc, argv,
                                   {{"ReadBibTeX", "ParseCslJson"},
                                    {"WriteBibTeX", "WriteCslJson"}});
}
