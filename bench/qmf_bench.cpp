// qmf in-process on a full bibliography: the whole reference list as HTML and the check of a
// file, each against the part of its work it cannot avoid, loading and reading the file.
#include "qmf/command_line.h"

#include "quillmere/document/bibliography_document.h"
#include "quillmere/structure/staging_fill.h"
#include "quillmere/structure/structure_layout.h"
#include "quillmere/structure/structure_reader.h"
#include "quillmere/structure/structure_writer.h"

#include "ratio_report.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// 150 sources, 15 of each kind, every text field holding a few words.
quillmere::BibliographyDocument fullDocument()
{
    quillmere::BibliographyDocument document;
    for (int slot = 0; slot < quillmere::kSlotsPerKind; ++slot) {
        for (int kind = 1; kind <= quillmere::kKindCount; ++kind) {
            document.addSource(kind);
            quillmere::SourceSlot& source = *document.slot(kind, slot);
            for (int f = 0; f < int(source.kind().fields.size()); ++f)
                source.setText(f, QStringLiteral("Field %1 of source %2").arg(f).arg(slot));
        }
    }
    return document;
}

class FullFile {
public:
    FullFile()
    {
        quillmere::StagingArray staging;
        quillmere::fillStagingArray(fullDocument(), staging);
        quillmere::writeStructureFile(path(), staging, quillmere::OverLongTexts::Refuse);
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
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    const int status = qmf::runQmf(QStringList{QStringLiteral("qmf")} + arguments, out, err);
    benchmark::DoNotOptimize(out.data());
    return status;
}

QByteArray readFullFile()
{
    QFile file(fullFile().path());
    file.open(QIODevice::ReadOnly);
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
    QCoreApplication app(argc, argv);
    return runBenchmarksWithRatios(argc, argv, {{"ExportHtml150", "BaselineLoadFile"},
                                                {"Check150", "BaselineReadFile"}});
}
