// Saving and loading a full bibliography against the bare cost of the same file work in this
// run: a save, unchanged or after an edit, against 256,000 bytes written through a QSaveFile
// and committed (the same temporary file and rename a structure save makes), a load against
// reading the file whole.
#include "quillmere/document/bibliography_document.h"
#include "quillmere/structure/structure_file.h"
#include "quillmere/structure/structure_layout.h"
#include "quillmere/structure/structure_reader.h"
#include "quillmere/structure/structure_writer.h"

#include "ratio_report.h"
#include "support/fixtures/structure_fixtures.h"
#include "support/private_home.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace quillmere;

BibliographyDocument fullDocument()
{
    BibliographyDocument document;
    structure_fixtures::fillEverySource(document);
    return document;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.read(kFileSize);
}

struct Files {
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

Files& files()
{
    static Files f;
    return f;
}

void PlainSave(benchmark::State& state)
{
    const QByteArray bytes(kFileSize, 'x');
    const QString path = files().path("plain.bin");
    for (auto _ : state) {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        benchmark::DoNotOptimize(file.commit());
    }
}
BENCHMARK(PlainSave);

void SaveFull(benchmark::State& state)
{
    const BibliographyDocument document = fullDocument();
    StructureFile file;
    const QString path = files().path("full.QMF");
    for (auto _ : state)
        benchmark::DoNotOptimize(file.saveAs(path, document));
}
BENCHMARK(SaveFull);

// The same after one field changed, as a save mostly follows an edit: records 0..1763 differ
// from the last save's, so their checksum is computed again.
void SaveAfterEdit(benchmark::State& state)
{
    BibliographyDocument document = fullDocument();
    SourceSlot& slot = *document.slot(SourceKind::Book, 7);
    const FieldRef title = fieldRef(u"BookT");
    const QString titles[] = {QStringLiteral("One title"), QStringLiteral("Another title")};
    StructureFile file;
    const QString path = files().path("edited.QMF");
    int round = 0;
    for (auto _ : state) {
        slot.setText(title, titles[++round % 2]);
        benchmark::DoNotOptimize(file.saveAs(path, document));
    }
}
BENCHMARK(SaveAfterEdit);

void PlainRead(benchmark::State& state)
{
    const QString path = files().path("plain-read.bin");
    writeBytes(path, QByteArray(kFileSize, 'x'));
    for (auto _ : state)
        benchmark::DoNotOptimize(readWhole(path));
}
BENCHMARK(PlainRead);

void LoadFull(benchmark::State& state)
{
    const QString path = files().path("load.QMF");
    writeBytes(path, structure_fixtures::imageOf(fullDocument()));
    BibliographyDocument document;
    StagingArray staging;
    for (auto _ : state)
        benchmark::DoNotOptimize(loadStructureImage(readWhole(path), document, staging));
}
BENCHMARK(LoadFull);

}  // namespace

int main(int argc, char** argv)
{
    const PrivateHome home;
    return runBenchmarksWithRatios(argc, argv,
                                   {{"SaveFull", "PlainSave"},
                                    {"SaveAfterEdit", "PlainSave"},
                                    {"LoadFull", "PlainRead"}});
}
