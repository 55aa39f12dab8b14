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

// CSL-JSON, RIS, BibTeX and BibLaTeX bring every kind back: where the format has no type for
// one, it is marked as other reference managers mark it (an entry subtype, a type field, RIS'
// ENCYC or its type of work). None of them has a place for an interviewer or the recipient of an
// e-mail, or a CD-ROM's database; RIS none for a date of access. EndNote and MODS are as the
// library writes them: EndNote writes an encyclopedia entry as a book section; MODS keeps every
// genre but has no interviewer and no medium of an entry, and no format brings back a CD-ROM's
// medium there, so it comes back as the electronic periodical its fields also fit.
// clang-format off
const std::vector<QStringView> kNoInterviewerRecipientOrDatabase = {
    u"IntYL", u"IntYF", u"EmailRL", u"EmailRF", u"CDN"};
const FormatTrip kTrips[] = {
    {u"csl-json"_qs, {}, {}},
    {u"ris"_qs,      {},
     {u"IntYL", u"IntYF", u"EmailRL", u"EmailRF", u"CDN", u"WebTY", u"WebTM", u"WebTD",
      u"EPerRY", u"EPerRM", u"EPerRD"}},
    {u"bibtex"_qs,   {}, kNoInterviewerRecipientOrDatabase},
    {u"biblatex"_qs, {}, kNoInterviewerRecipientOrDatabase},
    {u"endnote"_qs,  {ElectronicEncyclopedia, PrintedEncyclopedia, CdRom},
     {u"WebTY", u"WebTM", u"WebTD", u"EPerRY", u"EPerRM", u"EPerRD", u"IntYL", u"IntYF"}},
    {u"mods"_qs,     {CdRom},
     {u"WebTY", u"WebTM", u"WebTD", u"EPerRY", u"EPerRM", u"EPerRD", u"IntYL", u"IntYF",
      u"EncyCDEF"}},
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
        // A format that keeps every kind has nothing to complain about either way.
        if (trip.kindsLost.empty()) {
            EXPECT_EQ(out.err, QString());
            EXPECT_EQ(in.err, QString());
        }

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
                         [](const auto& info) {
                             return QString(info.param.format).replace(u'-', u'_').toStdString();
                         });

}  // namespace
