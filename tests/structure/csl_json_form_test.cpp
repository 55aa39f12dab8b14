// A bibliography kept as CSL-JSON: a reference manager's file loads whole, saves back to the
// same values (read by Python's json and rendered by pandoc, both independent of us), and a
// structure file saved from it holds exactly what the frames' fields hold.
#include "quillmere/document/frame_view.h"
#include "quillmere/structure/csl_json_form.h"
#include "quillmere/structure/structure_file.h"
#include "quillmere/structure/structure_losses.h"
#include "support/fixtures/file_contents.h"
#include "support/pandoc_reader.h"
#include "support/printers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace quillmere;

QString fixture(const char* name)
{
    return qEnvironmentVariable("QUILLMERE_SOURCE_DIR") + QStringLiteral("/tests/structure/data/")
           + QString::fromLatin1(name);
}

// Whether Python's json reads the two files as equal values.
bool sameJsonValues(const QString& a, const QString& b)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral(
                      "import json, sys\n"
                      "a, b = (json.load(open(p, encoding='utf-8')) for p in sys.argv[1:])\n"
                      "sys.exit(0 if a == b else 1)"),
                  a, b});
    return python.waitForFinished(30000) && python.exitStatus() == QProcess::NormalExit
           && python.exitCode() == 0;
}

// pandoc's reference list of every item of a CSL-JSON file, in its default style.
QByteArray pandocList(const QString& bibliography)
{
    return pandocOutput("---\nnocite: |\n  @*\n...\n",
                        {QStringLiteral("--citeproc"), QStringLiteral("--bibliography"),
                         bibliography, QStringLiteral("-t"), QStringLiteral("plain")});
}

class CslJsonFormTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    StructureFile file;
    BibliographyDocument document;
};

TEST_F(CslJsonFormTest, AReferenceManagersFileSavesBackToTheSameValues)
{
    const StructureLoad load = file.load(fixture("reference_manager.json"), document);
    ASSERT_TRUE(load.loaded) << load.error.toStdString();
    EXPECT_EQ(load.form, DocumentForm::CslJson);
    EXPECT_EQ(file.form(), DocumentForm::CslJson);
    EXPECT_EQ(document.form(), DocumentForm::CslJson);
    EXPECT_EQ(document.count(), 6);
    EXPECT_EQ(document.display().positionText, u"1 of 6"_qs);
    // Each in the kind its type fits; a report and a thesis in that of every other type.
    const SourceKind kinds[] = {SourceKind::ElectronicPeriodical,
                                SourceKind::Book,
                                SourceKind::OtherType,
                                SourceKind::Email,
                                SourceKind::ElectronicPeriodical,
                                SourceKind::OtherType};
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(document.sourceAt(p)->kind, kinds[p]) << p;
    EXPECT_EQ(document.slot(*document.sourceAt(1)).text(fieldRef(u"BookAL")),
              QStringLiteral("Толстой"));

    ASSERT_TRUE(file.saveAs(path("saved.json"), DocumentForm::CslJson, document).saved());
    EXPECT_TRUE(sameJsonValues(fixture("reference_manager.json"), path("saved.json")));
    const QByteArray original = pandocList(fixture("reference_manager.json"));
    ASSERT_FALSE(original.isEmpty());
    EXPECT_EQ(pandocList(path("saved.json")), original);

    // An edit changes that one variable; Save Structure keeps the form.
    document.setFieldText(*document.sourceAt(4), fieldRef(u"EPerAL").index, u"Erdos"_qs);
    ASSERT_TRUE(file.save(document).saved());
    const QJsonArray saved = QJsonDocument::fromJson(fileContents(path("saved.json"))).array();
    QJsonArray expected =
        QJsonDocument::fromJson(fileContents(fixture("reference_manager.json"))).array();
    QJsonObject erdos = expected[4].toObject();
    erdos.insert(u"author"_qs,
                 QJsonDocument::fromJson(R"([{"family":"Erdos","given":"Paul","suffix":"Jr."}])")
                     .array());
    expected[4] = erdos;
    EXPECT_EQ(saved, expected);
}

TEST_F(CslJsonFormTest, WhatIsNotABibliographyIsRefusedAndTheDocumentKept)
{
    document.addSource(SourceKind::Book);
    const BibliographyDocument before = document;
    const struct {
        const char* bytes;
        const char* told;
    } cases[] = {
        {"[{\"type\": \"book\",}]", "it is not valid JSON"},
        {"[{\"type\": \"book\"}, 7]", "its item 2 is not a CSL-JSON item but a plain value"},
        {"[[]]", "its item 1 is not a CSL-JSON item but a list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        QFile out(path("bad.json"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        out.close();
        const StructureLoad load = file.load(path("bad.json"), document);
        EXPECT_FALSE(load.loaded);
        EXPECT_TRUE(load.error.startsWith(u"it is not a CSL-JSON bibliography: "_qs
                                          + QString::fromLatin1(c.told)))
            << load.error.toStdString();
        EXPECT_EQ(document, before);
        EXPECT_FALSE(file.hasFile());
    }
    EXPECT_FALSE(looksLikeCslJson("{\"items\": []}"));
    EXPECT_TRUE(looksLikeCslJson("\xEF\xBB\xBF\n  []"));
}

// A structure file saved from a whole bibliography holds each source as its frame's fields
// alone: the very bytes a structure file's own document of those fields gives.
TEST_F(CslJsonFormTest, AStructureFileOfAWholeBibliographyHoldsItsFramesFields)
{
    ASSERT_TRUE(file.load(fixture("reference_manager.json"), document).loaded);
    for (int i = 0; i < 15; ++i)
        document.addSource(SourceKind::Book, QJsonObject{{u"title"_qs, QString::number(i)}});
    document.goTo(2);

    const StructureLosses losses = structureLosses(document);
    EXPECT_EQ(losses.count, 21);
    ASSERT_FALSE(losses.empty());
    EXPECT_EQ(losses.sources.front().position, 0);
    const SourceLosses& last = losses.sources.back();
    EXPECT_EQ(last.position, 20);  // the sixteenth book of the file
    EXPECT_TRUE(last.dropped);

    BibliographyDocument seed;
    for (int p = 0; p < document.count(); ++p) {
        const SlotRef source = *document.sourceAt(p);
        if (seed.addSource(source.kind) != BibliographyDocument::AddResult::Added)
            continue;
        const SourceSlot& values = document.slot(source);
        for (int f = 0; f < int(values.def().fields.size()); ++f) {
            if (fieldDef({source.kind, f}).isCheckBox())
                seed.setFieldCheckState(*seed.currentSource(), f, values.checkState(f));
            else
                seed.setFieldText(*seed.currentSource(), f, values.text(f));
        }
    }
    seed.goTo(2);
    StructureFile seedFile;
    ASSERT_TRUE(seedFile.saveAs(path("seed.QMF"), seed).saved());
    ASSERT_TRUE(file.saveAs(path("whole.QMF"), DocumentForm::Structure, document).saved());
    EXPECT_EQ(fileContents(path("whole.QMF")), fileContents(path("seed.QMF")));
}

}  // namespace
