// Writes the fuzzer's seed files into the folder given as the only argument: whole files of an
// empty and a full bibliography, each record tag, the longest text and one too long, a file
// without the last record's filler, one cut inside it, and one changed after its extension
// records were written.
#include "quillmere/document/bibliography_document.h"
#include "quillmere/structure/structure_layout.h"
#include "support/fixtures/structure_fixtures.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstdio>

namespace {

using namespace quillmere;

void patch(QByteArray& image, int record, quint16 tag, quint16 word, const QByteArray& text = {})
{
    char* at = image.data() + qsizetype(record) * kRecordSize;
    qToLittleEndian(tag, at);
    qToLittleEndian(word, at + 2);
    std::copy(text.begin(), text.end(), at + 4);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;

    using structure_fixtures::imageOf;
    BibliographyDocument document;
    const QByteArray empty = imageOf(document);
    structure_fixtures::fillEverySource(document);
    document.slot(SourceKind::Newspaper, 4)->setCheckState(fieldRef(u"NewspaperPC"), 2);
    const QByteArray full = imageOf(document);

    QByteArray eachTag = full;
    patch(eachTag, 1764, 2, 7);  // another writer's integer
    patch(eachTag, 1765, 8, 3, "abc");  // and text in spare records
    patch(eachTag, 414, 0, 0);  // Empty in a text field
    patch(eachTag, 1, 8, 3, "150");  // a number spelled as text
    QByteArray longest = full;
    patch(longest, 1500, 8, 124, QByteArray(124, '\x93'));
    QByteArray tooLong = full;
    patch(tooLong, 1500, 8, 125, QByteArray(124, 'x'));
    const QByteArray noFiller = full.left(kFileSize - kRecordSize + 2);
    const QByteArray cutShort = full.left(kFileSize - kRecordSize + 1);
    QByteArray outdated = full;  // marker no longer matches
    patch(outdated, 500, 8, 7, "changed");

    const std::pair<const char*, QByteArray> seeds[] = {
        {"empty.QMF", empty},        {"full.QMF", full},         {"each-tag.QMF", eachTag},
        {"text-124.QMF", longest},   {"text-125.QMF", tooLong},  {"no-filler.QMF", noFiller},
        {"cut-short.QMF", cutShort}, {"outdated.QMF", outdated},
    };
    for (const auto& [name, bytes] : seeds) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }
    return 0;
}
