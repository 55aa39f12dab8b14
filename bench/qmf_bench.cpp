// qmf in-process on a full bibliography: the whole reference list as HTML and the check of a
// file, each against the part of its work it cannot avoid, loading and reading the file.
#include "qmf/command_line.h"

#include "quillmere/document/bibliography_document.h"
#include "quillmere/structure/structure_file.h"
#include "quillmere/structure/structure_reader.h"
#include "support/fixtures/structure_fixtures.h"

#include "ratio_report.h"
#include "support/private_home.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// 150 sources, 15 of each kind, every field filled.
quillmere::BibliographyDocument fullDocument()
{
    quillmere::BibliographyDocument document;
    structure_fixtures::fillEverySource(document);
    return document;
}

class FullFile {
public:
    FullFile()
    {
        quillmere::StructureFile file;
        // Saving once here lets the benchmarks share one file; m_dir, a member, exists before this
        // body runs and removes the file when destroyed.
        file.saveAs(path(), fullDocument());
    }
    QString path() const { return m_dir.filePath(QStringLiteral("full.QMF")); }

private:
    QTemporaryDir m_dir;
};

const FullFile& fullFile()
{
    static const FullFile file;
    return file;
}

int runQmf(const QStringList& arguments)
{
    // Output is collected in memory, so the time includes no writing to a terminal.
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    // The program name comes first, as in argv, before the arguments.
    const int status = qmf::runQmf(QStringList{QStringLiteral("qmf")} + arguments, out, err);
    // Makes the output count as used, so producing it cannot be optimised away.
    benchmark::DoNotOptimize(out.data());
    return status;
}

QByteArray readFullFile()
{
    QFile file(fullFile().path());
    file.open(QIODevice::ReadOnly);
    // Reads the file again on each call, so both baselines include the file read.
    return file.readAll();
}

void BaselineReadFile(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readFullFile());
}
BENCHMARK(BaselineReadFile);

void BaselineLoadFile(benchmark::State& state)
{
    for (auto _ : state) {
        // Fresh objects in each iteration keep a load from starting on a filled document; building
        // them is part of the measured time.
        quillmere::BibliographyDocument document;
        quillmere::StagingArray staging;
        benchmark::DoNotOptimize(quillmere::loadStructureImage(readFullFile(), document, staging));
    }
}
BENCHMARK(BaselineLoadFile);

void ExportHtml150(benchmark::State& state)
{
    for (auto _ : state)
        runQmf({QStringLiteral("export"), fullFile().path(), QStringLiteral("--format"),
                QStringLiteral("html")});
}
BENCHMARK(ExportHtml150);

void Check150(benchmark::State& state)
{
    for (auto _ : state)
        runQmf({QStringLiteral("check"), fullFile().path()});
}
BENCHMARK(Check150);

}  // namespace

int main(int argc, char** argv)
{
    const PrivateHome home;
    QCoreApplication app(argc, argv);
    // Each name must match a registered benchmark, since a pair with an unrecorded side is left
    // out of the report. Export is set against loading and check against reading alone, so 3.00x
    // for ExportHtml150 means the time of three loads.
    return runBenchmarksWithRatios(argc, argv,
                                   {{"ExportHtml150", "BaselineLoadFile"},
                                    {"Check150", "BaselineReadFile"}});
}
