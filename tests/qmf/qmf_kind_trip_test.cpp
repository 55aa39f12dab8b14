#include "qmf_fixtures.h"
#include "qmf_in_process.h"

#include "quillmere/structure/structure_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace qmf_fixtures;
using qmf_in_process::qmf;
using qmf_in_process::QmfRun;
using quillmere::BibliographyDocument;
using quillmere::SourceKind;
using enum quillmere::SourceKind;

// What a reference manager's format keeps of each kind's source on a trip out and back.
struct FormatTrip {
    QString format;
    // Kinds the format has no type for: they come back as another kind, or as a type no kind
    // takes, and are skipped.
    std::vector<SourceKind> kindsLost;
    // Fields that come back empty from the kinds that do come back.
    std::vector<QStringView> fieldsLost;
};

// No format brings back a date of access: the library writes MODS' dateCaptured but reads it
// nowhere, and the other writers have no place for it. A CD-ROM's database and its medium
// travel in none of them, so it comes back as the electronic periodical its fields also fit.
// clang-format off
const FormatTrip kTrips[] = {
    // RIS has no encyclopedia entry (written as a chapter) and no interview; no recipient of a
    // communication; its newspaper's BT comes back as no title.
    {u"ris"_qs,      {ElectronicEncyclopedia, PrintedEncyclopedia, CdRom, Interview},
     {u"WebTY", u"WebTM", u"WebTD", u"EPerRY", u"EPerRM", u"EPerRD", u"NewspaperNT",
      u"EmailRL", u"EmailRF"}},
    // EndNote writes an encyclopedia entry as a book section; an interview is a generic work
    // of genre "interview", with no place for the interviewer.
    {u"endnote"_qs,  {ElectronicEncyclopedia, PrintedEncyclopedia, CdRom},
     {u"WebTY", u"WebTM", u"WebTD", u"EPerRY", u"EPerRM", u"EPerRD", u"IntYL", u"IntYF"}},
    // MODS keeps every genre; it has no interviewer and no medium of an entry.
    {u"mods"_qs,     {CdRom},
     {u"WebTY", u"WebTM", u"WebTD", u"EPerRY", u"EPerRM", u"EPerRD", u"IntYL", u"IntYF",
      u"EncyCDEF"}},
    // BibTeX and BibLaTeX hold every article as @Article, and e-mails, interviews and
    // encyclopedia entries as @Misc or @Inbook with no genre.
    {u"bibtex"_qs,   {Newspaper, MonthlyMagazine, ElectronicEncyclopedia, PrintedEncyclopedia,
                      CdRom, Interview, Email},
     {u"WebTY", u"WebTM", u"WebTD", u"EPerRY", u"EPerRM", u"EPerRD"}},
    {u"biblatex"_qs, {Newspaper, MonthlyMagazine, ElectronicEncyclopedia, PrintedEncyclopedia,
                      CdRom, Interview, Email},
     {u"WebTY", u"WebTM", u"WebTD", u"EPerRY", u"EPerRM", u"EPerRD"}},
};
// clang-format on

template <typename T, typename List>
bool holds(const List& list, const T& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

BibliographyDocument oneSource(const FilledSource& source,
                               const std::vector<QStringView>& without = {})
{
    std::vector<QStringView> kept;
    for (const QStringView entry : source.values) {
        if (!holds(without, entry.left(entry.indexOf(u'='))))
            kept.push_back(entry);
    }
    BibliographyDocument document;
    addFilledSource(document, source.kind, kept);
    document.goTo(0);
    return document;
}

class QmfKindTripTest : public ::testing::TestWithParam<FormatTrip> {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_P(QmfKindTripTest, EveryKindComesBackWhereTheFormatHasAPlaceForIt)
{
    const FormatTrip& trip = GetParam();
    for (const FilledSource& source : kEveryKindSources) {
        // The first field's control name starts with its kind's prefix.
        SCOPED_TRACE(source.values.front().toString().toStdString());
        const QString name = QString::number(quillmere::kindIndex(source.kind));
        const QString original = path(name + u".QMF"_qs);
        writeFile(original, imageOf(oneSource(source)));
        const QString exported = path(name + u"."_qs + trip.format);
        const QmfRun out =
            qmf({u"export"_qs, original, u"--format"_qs, trip.format, u"-o"_qs, exported});
        ASSERT_EQ(out.status, 0) << out.err.toStdString();
        const QString back = path(name + u"-back.QMF"_qs);
        const QmfRun in = qmf({u"import"_qs, exported, u"--from"_qs, trip.format, u"-o"_qs, back});
        ASSERT_EQ(in.status, 0) << in.err.toStdString();

        if (holds(trip.kindsLost, source.kind)) {
            BibliographyDocument document;
            quillmere::StructureFile file;
            ASSERT_TRUE(file.load(back, document).loaded);
            EXPECT_EQ(document.usedSlots(source.kind), 0);
            continue;
        }
        EXPECT_EQ(fileContents(back), imageOf(oneSource(source, trip.fieldsLost)))
            << in.err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, QmfKindTripTest, ::testing::ValuesIn(kTrips),
                         [](const auto& info) { return info.param.format.toStdString(); });

}  // namespace
