/*
 * Checks the list of export formats in two ways: as the filter string offered by the save dialog,
 * and through exportTarget(), which turns a chosen name and filter into a path and a format.
 * filterOf() looks up a filter by its caption, so the table of names does not depend on the order
 * of the formats.
 */
#include "quillmere/ui/export/export_formats.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QFileInfo>

using namespace quillmere;

namespace {

int filterOf(const QString& caption)
{
    // The dialog reports the chosen filter as an index from 0, and the filters stand in the order
    // of this list, so a position found here can serve as that index.
    const std::vector<ExportFormat>& formats = exportFormats();
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (formats[i].caption == caption)
            return int(i);
    }
    // Marks the test as failed but lets it go on; a misspelt caption is thus reported by name.
    ADD_FAILURE() << "no format " << caption.toStdString();
    return -1;
}

TEST(ExportFormats, TheDialogListsTheWordProcessorsFormatsBeforeTheReferenceManagers)
{
    const QStringList filters = toolkit::nameFiltersFrom(exportFilter());
    EXPECT_EQ(filters.mid(0, 5),
              (QStringList{u"Rich Text Format (*.rtf)"_qs, u"OpenDocument Text (*.odt)"_qs,
                           u"Web Page (*.html *.htm)"_qs, u"Plain Text (*.txt)"_qs,
                           u"CSL-JSON (*.json *.csljson)"_qs}));
    EXPECT_TRUE(filters.contains(u"BibTeX (*.bib *.bibtex)"_qs));
    // One filter for each format and no further entry such as one for all files.
    EXPECT_EQ(filters.size(), qsizetype(exportFormats().size()));
}

// The name's own extension decides; a name without one takes the chosen filter's format and
// its extension; an extension of a format not written is no format at all.
TEST(ExportFormats, ANameIsWrittenInTheFormatItsExtensionOrTheChosenFilterNames)
{
    // Extensions match without regard to case, and the path keeps the capitals: list.ODT stays as
    // typed and beats the Rich Text filter. In draft.2 the 2 names no format, so .rtf is added
    // after it.
    const struct {
        const char* name;
        const char* filter;
        const char* path;
        const char* format;  // nullptr: refused
    } cases[] = {
        {"list", "Rich Text Format", "list.rtf", "Rich Text Format"},
        {"list", "OpenDocument Text", "list.odt", "OpenDocument Text"},
        {"list", "Web Page", "list.html", "Web Page"},
        {"list", "Plain Text", "list.txt", "Plain Text"},
        {"list", "BibTeX", "list.bib", "BibTeX"},
        {"list.ODT", "Rich Text Format", "list.ODT", "OpenDocument Text"},
        {"list.htm", "Plain Text", "list.htm", "Web Page"},
        {"list.ris", "OpenDocument Text", "list.ris", "RIS"},
        {"list.xml", "Rich Text Format", "list.xml", "MODS XML"},
        {"export.docx", "Rich Text Format", "export.docx", nullptr},
        {"notes.pages", "OpenDocument Text", "notes.pages", nullptr},
        // A dot that starts no extension.
        {"Smith et al. 2020", "OpenDocument Text", "Smith et al. 2020.odt", "OpenDocument Text"},
        {"draft.2", "Rich Text Format", "draft.2.rtf", "Rich Text Format"},
    };
    for (const auto& c : cases) {
        // The folder has a dot of its own. Looking for the extension in the whole path instead of
        // the file name would take ".v2/list" for one.
        const QString folder = QStringLiteral("/home/ada/papers.v2/");
        const toolkit::ChosenFile chosen{folder + QString::fromUtf8(c.name),
                                         {},
                                         filterOf(QString::fromUtf8(c.filter))};
        const ExportTarget target = exportTarget(chosen);
        EXPECT_EQ(target.path, folder + QString::fromUtf8(c.path)) << c.name;
        if (c.format) {
            ASSERT_NE(target.format, nullptr) << c.name;
            EXPECT_EQ(target.format->caption, QString::fromUtf8(c.format)) << c.name;
        } else {
            EXPECT_EQ(target.format, nullptr) << c.name;
            // A refused name keeps its path and reports the extension that was not accepted, such
            // as docx for export.docx.
            EXPECT_EQ(target.extension, QFileInfo(chosen.path).suffix()) << c.name;
        }
    }
}

}  // namespace
