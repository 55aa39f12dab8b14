// Writes the interchange fuzzer's seed files into the folder given second: for every format it
// reads, a file of it (the test data's, or the ten BibTeX entries written in it), and the inputs
// that once broke the library: a text ending in a UTF-8 lead byte, a Latin-1 file, MEDLINE XML
// left open, a PMID line inside an NBIB entry, and NUL bytes. The first byte of each picks the
// format, as the fuzzer reads it.
#include "quillmere/interchange/interchange.h"
#include "support/fixtures/file_contents.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

using namespace quillmere::interchange;

QByteArray dataFile(const QDir& folder, const char* name)
{
    return fileContents(folder.filePath(QString::fromLatin1(name)));
}

// The fuzzer picks a format by its place among them.
char formatByte(QStringView name) { return char(formatNamed(name) - interchangeFormats().data()); }

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <test data folder> <corpus folder>\n", argv[0]);
        return 2;
    }
    const QDir data(QString::fromLocal8Bit(argv[1]));
    const QDir corpus(QString::fromLocal8Bit(argv[2]));
    if (!corpus.mkpath(QStringLiteral(".")))
        return 1;
    const QByteArray bibtex = dataFile(data, "ten_entries.bib");
    const ReadItems ten = readItems(bibtex, *formatNamed(u"bibtex"));
    if (!ten.readable)
        return 1;

    QList<std::pair<QString, QByteArray>> seeds;
    const auto add = [&](QStringView format, const QString& name, const QByteArray& bytes) {
        seeds.append({name, formatByte(format) + bytes});
    };
    for (const InterchangeFormat& format : interchangeFormats()) {
        if (format.writable())
            add(format.name, format.name.toString() + QStringLiteral("-ten"),
                writeItems(ten.items, format).bytes);
    }
    add(u"bibtex", QStringLiteral("bibtex-data"), bibtex);
    add(u"bibtex", QStringLiteral("bibtex-abbreviations"),
        dataFile(data, "abbreviations_and_crossrefs.bib"));
    add(u"ris", QStringLiteral("ris-data"), dataFile(data, "catalogue.ris"));
    add(u"endnote-xml", QStringLiteral("endnote-xml-data"), dataFile(data, "endnote.xml"));
    add(u"medline", QStringLiteral("medline-data"), dataFile(data, "pubmed.xml"));
    add(u"ris", QStringLiteral("ris-lead-byte"),
        "TY  - JOUR\nTI  - " + QByteArray(70, 'A') + "\xF0\nAU  - Doe, J\nPY  - 2000\nER  - \n");
    add(u"ris", QStringLiteral("ris-latin1"),
        "TY  - JOUR\nTI  - Caf\xE9 au lait\nAU  - M\xFCller, J\nER  - \n");
    add(u"medline", QStringLiteral("medline-open"),
        "<MedlineCitation><Article><AuthorList><Author><Initials></MedlineCitation>");
    add(u"nbib", QStringLiteral("nbib-pmid-inside"), "PMID- 2\nTI  - Two\nPMID- 3\nTI  - Three\n");
    add(u"biblatex", QStringLiteral("biblatex-nul"),
        QByteArray("@Article{k,\nissn=\0\0\0\x06\"0022-1430\",\n}\n", 33));

    for (const auto& [name, bytes] : seeds) {
        QFile file(corpus.filePath(name));
        if (bytes.size() < 2 || !file.open(QIODevice::WriteOnly)
            || file.write(bytes) != bytes.size())
            return 1;
    }
    return 0;
}
