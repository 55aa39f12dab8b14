/*
 * Builds the bibliographies that the qmf tests run on and holds the text expected from them.
 * kEveryKindSources is the table behind it all: everyKind() turns it into one document, other
 * tests take its rows one at a time, and kEveryKindLines lists the resulting lines in the same
 * order. A changed value or row therefore needs the matching change in those lines and in the HTML
 * paragraphs of the end-to-end test. A test usually passes a document through imageOf() and puts
 * the bytes on disk with writeFile() before running qmf on them.
 */
#pragma once

#include "support/fixtures/file_contents.h"
#include "support/fixtures/slot_fixture.h"
#include "support/fixtures/structure_fixtures.h"

#include "quillmere/document/bibliography_document.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <vector>

// Bibliographies for the qmf tests; their files are written by Quillmere's own save code.
namespace qmf_fixtures {

using structure_fixtures::imageOf;

// A bibliography of the interchange tests' data, by its file name.
inline QString interchangeData(const QString& name)
{
    // QUILLMERE_SOURCE_DIR must name the root of the source tree; when it is unset the path starts
    // at "/tests".
    return qEnvironmentVariable("QUILLMERE_SOURCE_DIR") + QStringLiteral("/tests/interchange/data/")
           + name;
}

// Creates the file or replaces its whole content. The directory must already exist, and nothing is
// returned, so a caller learns of a failed write only from its later checks.
inline void writeFile(const QString& path, const QByteArray& bytes)
{
    // The destructor closes the file and flushes it, so the bytes are there for another program as
    // soon as this function returns.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A source as its kind and a list of "control=value" entries, for example "BookPY=1998". The list
// must not be empty, as the kind trip test reads its first entry, and the text before the first
// "=" is the name by which that test leaves fields out.
struct FilledSource {
    quillmere::SourceKind kind;
    // Views do not own their text. The u"" literals used here live as long as the program, but a
    // view of a temporary QString would dangle.
    std::vector<QStringView> values;
};

// One source of every kind, in kind order, with the fields of the reference style's worked
// examples.
inline const std::vector<FilledSource> kEveryKindSources = {
    {quillmere::SourceKind::Book,
     {u"BookAL=Miller", u"BookAF=R", u"BookPY=1998", u"BookT=Rivers of the North", u"BookPC=Boston",
      u"BookPN=Harbor Press"}},
    {quillmere::SourceKind::WebPage,
     {u"WebAL=Garcia", u"WebAF=L", u"WebRY=2003", u"WebRM=March", u"WebRD=4",
      u"WebT=Backyard birds", u"WebTM=May", u"WebTD=10", u"WebTY=2005"}},
    {quillmere::SourceKind::Newspaper,
     {u"NewspaperAL=Baker", u"NewspaperAF=T", u"NewspaperPY=2004", u"NewspaperPM=June",
      u"NewspaperPD=12", u"NewspaperAT=Flood waters rise", u"NewspaperNT=Valley Courier",
      u"NewspaperPN=A1-A2", u"NewspaperPC=1"}},
    {quillmere::SourceKind::MonthlyMagazine,
     {u"MagAL=Chen", u"MagAF=M", u"MagPY=2001", u"MagPM=April", u"MagPD=3",
      u"MagAT=Gardens at night", u"MagMT=Home Life", u"MagV=12", u"MagI=4", u"MagP=33-35"}},
    {quillmere::SourceKind::ElectronicEncyclopedia,
     {u"EncyCDAL=Diaz", u"EncyCDAF=K", u"EncyCDPY=1999", u"EncyCDAT=Volcanoes",
      u"EncyCDEN=Earth Atlas Encyclopedia", u"EncyCDEF=CD-ROM", u"EncyCDPN=Atlas Media"}},
    {quillmere::SourceKind::PrintedEncyclopedia,
     {u"EncyAL=Evans", u"EncyAF=S", u"EncyPY=1997", u"EncyAT=Glaciers",
      u"EncyEN=Earth Atlas Encyclopedia", u"EncyV=7", u"EncyPP=1", u"EncyP=210-214",
      u"EncyPC=Chicago", u"EncyPS=IL", u"EncyPN=Atlas Media"}},
    {quillmere::SourceKind::ElectronicPeriodical,
     {u"EPerAL=Fox", u"EPerAF=J", u"EPerPY=2002", u"EPerPM=January", u"EPerPD=5",
      u"EPerAT=Rain forests", u"EPerVN=8", u"EPerIN=2", u"EPerRM=May", u"EPerRD=10",
      u"EPerRY=2005"}},
    {quillmere::SourceKind::CdRom,
     {u"CDAL=Gray", u"CDAF=P", u"CDPY=2000", u"CDPM=October", u"CDPD=9", u"CDAT=Ocean tides",
      u"CDJT=Marine Notes", u"CDVN=5", u"CDN=Sea Library"}},
    {quillmere::SourceKind::Interview,
     {u"IntYL=Hill", u"IntYF=A", u"IntY=2005", u"IntM=May", u"IntD=2", u"IntIF=Nora",
      u"IntIL=Quinn"}},
    {quillmere::SourceKind::Email,
     {u"EmailAL=Irwin", u"EmailAF=B", u"EmailY=2005", u"EmailM=February", u"EmailD=20",
      u"EmailRF=Carl", u"EmailRL=Jones", u"EmailRA=cjones"}},
};

// Those sources in one document; the first is current.
inline quillmere::BibliographyDocument everyKind()
{
    // Built anew on each call and returned by value, so a test can move to another source or
    // change the document without affecting the next caller.
    quillmere::BibliographyDocument document;
    for (const FilledSource& source : kEveryKindSources)
        addFilledSource(document, source.kind, source.values);
    // Set explicitly, so that the current source does not depend on where adding the sources left
    // the document.
    document.goTo(0);
    return document;
}

// The lines of everyKind() in position order, as Quillmere's preview shows them; the
// electronic periodical's title and pages and the CD-ROM's pages are left empty.
inline const QStringList kEveryKindLines = {
    QStringLiteral("Miller, R. (1998). Rivers of the North. Boston: Harbor Press."),
    QStringLiteral("Garcia, L. (2003, March 4). Backyard birds. Retrieved May 10, 2005 "
                   "from http://"),
    QStringLiteral("Baker, T. (2004, June 12). Flood waters rise. Valley Courier, pp.A1-A2."),
    QStringLiteral("Chen, M. (2001, April 3). Gardens at night. Home Life 12 (4), 33-35."),
    QStringLiteral("Diaz, K (1999). Volcanoes. Earth Atlas Encyclopedia. [CD-ROM]. Atlas Media"),
    QStringLiteral("Evans, S (1997). Glaciers. Earth Atlas Encyclopedia (Vol.7, pp. 210-214). "
                   "Chicago, IL: Atlas Media."),
    QStringLiteral("Fox, J. (2002, January 5). Rain forests. , 8(2). . Retrieved May 10, 2005 "
                   "from http://"),
    QStringLiteral("Gray, P. (2000, October 9). Ocean tides. [CD-ROM]. Marine Notes, 5, . "
                   "Abstracted from: Sea Library."),
    QStringLiteral("Hill, A. (2005, May 2). [Interview with Nora Quinn]."),
    QStringLiteral("Irwin, B. (2005, February 20). [E-mail to Carl Jones], [On-Line]. "
                   "Available E-mail: cjones"),
};

}  // namespace qmf_fixtures
