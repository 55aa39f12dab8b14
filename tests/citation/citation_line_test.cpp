#include "support/fixtures/slot_fixture.h"

#include "quillmere/citation/citation_line.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using quillmere::RunStyle;
using quillmere::SourceKind;

using Fields = std::vector<QStringView>;

Fields withFields(Fields base, const Fields& more)
{
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

struct Example {
    SourceKind kind;
    Fields fields;
    QStringView line;
    QStringView styledRun;  // the characters that carry the style
    RunStyle style;
};

// What the user sees: the line, and the text under the style (empty for a plain line).
struct Rendered {
    QString line;
    QString styledRun;
    RunStyle style = RunStyle::Plain;
};

Rendered render(SourceKind kind, const Fields& fields)
{
    const quillmere::CitationLine line = quillmere::formatCitation(filledSlot(kind, fields));
    const auto run = quillmere::findStyledRun(line);
    if (!run)
        return {line.text, {}, RunStyle::Plain};
    return {line.text, line.text.mid(run->start, run->length), run->style};
}

const Fields kNewspaper = {u"NewspaperAL=Baker",
                           u"NewspaperAF=T",
                           u"NewspaperPY=2004",
                           u"NewspaperPM=June",
                           u"NewspaperPD=12",
                           u"NewspaperAT=Flood waters rise",
                           u"NewspaperNT=Valley Courier"};
const Fields kEncyclopedia = {u"EncyAL=Evans",
                              u"EncyAF=S",
                              u"EncyPY=1997",
                              u"EncyAT=Glaciers",
                              u"EncyEN=Earth Atlas Encyclopedia",
                              u"EncyV=7",
                              u"EncyPC=Chicago",
                              u"EncyPS=IL",
                              u"EncyPN=Atlas Media"};

// clang-format off
const Example kExamples[] = {
    {SourceKind::Book, {u"BookAL=Miller", u"BookAF=R", u"BookPY=1998", u"BookT=Rivers of the North",
         u"BookPC=Boston", u"BookPN=Harbor Press"},
     u"Miller, R. (1998). Rivers of the North. Boston: Harbor Press.",
     u"Rivers of the North", RunStyle::Italic},
    {SourceKind::WebPage, {u"WebAL=Garcia", u"WebAF=L", u"WebRY=2003", u"WebRM=March", u"WebRD=4",
         u"WebT=Backyard birds", u"WebTM=May", u"WebTD=10", u"WebTY=2005"},
     u"Garcia, L. (2003, March 4). Backyard birds. Retrieved May 10, 2005 from http://",
     u"", RunStyle::Plain},
    {SourceKind::Newspaper, withFields(kNewspaper, {u"NewspaperPN=A1", u"NewspaperPC=0"}),
     u"Baker, T. (2004, June 12). Flood waters rise. Valley Courier, p.A1.",
     u"Valley Courier", RunStyle::Italic},
    {SourceKind::Newspaper, withFields(kNewspaper, {u"NewspaperPN=A1-A2", u"NewspaperPC=1"}),
     u"Baker, T. (2004, June 12). Flood waters rise. Valley Courier, pp.A1-A2.",
     u"Valley Courier", RunStyle::Italic},
    {SourceKind::MonthlyMagazine, {u"MagAL=Chen", u"MagAF=M", u"MagPY=2001", u"MagPM=April", u"MagPD=3",
         u"MagAT=Gardens at night", u"MagMT=Home Life", u"MagV=12", u"MagI=4", u"MagP=33-35"},
     u"Chen, M. (2001, April 3). Gardens at night. Home Life 12 (4), 33-35.",
     u"Home Life 12 (4),", RunStyle::Italic},
    {SourceKind::ElectronicEncyclopedia, {u"EncyCDAL=Diaz", u"EncyCDAF=K", u"EncyCDPY=1999", u"EncyCDAT=Volcanoes",
         u"EncyCDEN=Earth Atlas Encyclopedia", u"EncyCDEF=CD-ROM", u"EncyCDPN=Atlas Media"},
     u"Diaz, K (1999). Volcanoes. Earth Atlas Encyclopedia. [CD-ROM]. Atlas Media",
     u"Earth Atlas Encyclopedia", RunStyle::Italic},
    {SourceKind::PrintedEncyclopedia, withFields(kEncyclopedia, {u"EncyPP=1", u"EncyP=210-214"}),
     u"Evans, S (1997). Glaciers. Earth Atlas Encyclopedia (Vol.7, pp. 210-214). Chicago, IL: "
     u"Atlas Media.",
     u"Earth Atlas Encyclopedia", RunStyle::Italic},
    {SourceKind::PrintedEncyclopedia, withFields(kEncyclopedia, {u"EncyPP=0", u"EncyP=210"}),
     u"Evans, S (1997). Glaciers. Earth Atlas Encyclopedia (Vol.7, p. 210). Chicago, IL: "
     u"Atlas Media.",
     u"Earth Atlas Encyclopedia", RunStyle::Italic},
    {SourceKind::ElectronicPeriodical, {u"EPerAL=Fox", u"EPerAF=J", u"EPerPY=2002", u"EPerPM=January", u"EPerPD=5",
         u"EPerAT=Rain forests", u"EPerPT=Harbor Science Review", u"EPerVN=8", u"EPerIN=2",
         u"EPerPN=14-19", u"EPerRM=May", u"EPerRD=10", u"EPerRY=2005"},
     u"Fox, J. (2002, January 5). Rain forests. Harbor Science Review, 8(2). 14-19. "
     u"Retrieved May 10, 2005 from http://",
     u"Harbor Science Review, 8(2).", RunStyle::Italic},
    {SourceKind::CdRom, {u"CDAL=Gray", u"CDAF=P", u"CDPY=2000", u"CDPM=October", u"CDPD=9", u"CDAT=Ocean tides",
         u"CDJT=Marine Notes", u"CDVN=5", u"CDPN=22-24", u"CDN=Sea Library"},
     u"Gray, P. (2000, October 9). Ocean tides. [CD-ROM]. Marine Notes, 5, 22-24. "
     u"Abstracted from: Sea Library.",
     u"Marine Notes, 5,", RunStyle::Underline},
    {SourceKind::Interview, {u"IntYL=Hill", u"IntYF=A", u"IntY=2005", u"IntM=May", u"IntD=2", u"IntIF=Nora",
         u"IntIL=Quinn"},
     u"Hill, A. (2005, May 2). [Interview with Nora Quinn].", u"", RunStyle::Plain},
    {SourceKind::Email, {u"EmailAL=Irwin", u"EmailAF=B", u"EmailY=2005", u"EmailM=February", u"EmailD=20",
          u"EmailRF=Carl", u"EmailRL=Jones", u"EmailRA=cjones"},
     u"Irwin, B. (2005, February 20). [E-mail to Carl Jones], [On-Line]. Available E-mail: "
     u"cjones",
     u"", RunStyle::Plain},
    // A new slot: the literal segments alone, and no run since the search text is empty.
    {SourceKind::Book, {}, u", . (). . : .", u"", RunStyle::Plain},
    {SourceKind::WebPage, {}, u", . (,  ). . Retrieved  ,  from http://", u"", RunStyle::Plain},
    // Values go in as typed: outer blanks stay, a final point doubles.
    {SourceKind::Book, {u"BookAL= Miller ", u"BookT=Rivers.", u"BookPN=Harbor Press."},
     u" Miller , . (). Rivers.. : Harbor Press..", u"Rivers.", RunStyle::Italic},
    // The first occurrence anywhere, in any letter case, carries the style.
    {SourceKind::Book, {u"BookAL=Fairbanks", u"BookAF=J", u"BookT=banks"},
     u"Fairbanks, J. (). banks. : .", u"banks", RunStyle::Italic},
    {SourceKind::Book, {u"BookAL=RIVERSIDE", u"BookT=rivers"},
     u"RIVERSIDE, . (). rivers. : .", u"RIVERS", RunStyle::Italic},
    {SourceKind::Book, {u"BookAL=\u0160tefan \u00c9MILE", u"BookT=\u0161tefan \u00e9mile"},
     u"\u0160tefan \u00c9MILE, . (). \u0161tefan \u00e9mile. : .",
     u"\u0160tefan \u00c9MILE", RunStyle::Italic},
    // A greyed check box counts as ticked.
    {SourceKind::Newspaper, {u"NewspaperPC=2", u"NewspaperPN=5"}, u", . (,  ). . , pp.5.", u"", RunStyle::Plain},
    {SourceKind::PrintedEncyclopedia, {u"EncyPP=2", u"EncyP=9"}, u",  (). .  (Vol., pp. 9). , : .", u"", RunStyle::Plain},
};
// clang-format on

TEST(FormatCitation, BuildsTheLineAndStyledRunOfEachKind)
{
    for (const Example& example : kExamples) {
        SCOPED_TRACE(example.line.toString().toStdString());
        const Rendered rendered = render(example.kind, example.fields);
        EXPECT_EQ(rendered.line, example.line.toString());
        EXPECT_EQ(rendered.styledRun, example.styledRun.toString());
        EXPECT_EQ(rendered.style, example.style);
    }
}

TEST(FormatCitation, GivesTheSearchTextAndStyleEvenWhenNothingIsFound)
{
    const quillmere::CitationLine line = quillmere::formatCitation(
        filledSlot(SourceKind::MonthlyMagazine, {u"MagMT=Home Life", u"MagV=12", u"MagI=4"}));
    EXPECT_EQ(line.searchText, QStringLiteral("Home Life 12 (4),"));
    EXPECT_EQ(line.runStyle, RunStyle::Italic);

    const quillmere::CitationLine missing{QStringLiteral("abc"), QStringLiteral("x"),
                                          RunStyle::Italic};
    EXPECT_FALSE(quillmere::findStyledRun(missing).has_value());
}

}  // namespace
