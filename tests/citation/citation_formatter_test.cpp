#include "support/fixtures/slot_fixture.h"

#include "quillmere/citation/citation_formatter.h"
#include "quillmere/document/bibliography_document.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

using quillmere::PreviewContent;
using quillmere::RunStyle;
using quillmere::StyledRun;

// A preview that holds what it was last given and counts the replacements.
class RecordingPreview final : public quillmere::CitationPreview {
public:
    bool holds(const PreviewContent& content) const override { return shown == content; }
    void replaceContent(const PreviewContent& content) override
    {
        shown = content;
        ++replacements;
    }

    std::optional<PreviewContent> shown;
    int replacements = 0;
};

class CitationFormatterTest : public ::testing::Test {
protected:
    void add(quillmere::SourceKind kind, const std::vector<QStringView>& fields)
    {
        addFilledSource(document, kind, fields);
    }

    quillmere::BibliographyDocument document;
    RecordingPreview preview;
    quillmere::CitationFormatter formatter{document, preview};
};

TEST_F(CitationFormatterTest, WritesTheCurrentSourceWithItsRunAndHangingIndent)
{
    add(quillmere::SourceKind::Book,
        {u"BookAL=Miller", u"BookAF=R", u"BookPY=1998", u"BookT=Rivers"});
    formatter.tick();
    ASSERT_TRUE(preview.shown.has_value());
    EXPECT_EQ(preview.shown->text, QStringLiteral("Miller, R. (1998). Rivers. : ."));
    EXPECT_EQ(preview.shown->run, (StyledRun{19, 6, RunStyle::Italic}));
    EXPECT_EQ(preview.shown->hangingIndentTwips, 500);
}

TEST_F(CitationFormatterTest, LeavesThePreviewAloneWhenItAlreadyHoldsTheLine)
{
    add(quillmere::SourceKind::CdRom, {u"CDJT=Marine Notes", u"CDVN=5"});
    formatter.tick();
    formatter.tick();
    formatter.tick();
    EXPECT_EQ(preview.replacements, 1);

    document.slot(quillmere::SourceKind::CdRom, 0)
        ->setText(quillmere::fieldRef(u"CDVN"), QStringLiteral("6"));
    formatter.tick();
    EXPECT_EQ(preview.replacements, 2);
    EXPECT_EQ(preview.shown->run->style, RunStyle::Underline);
}

TEST_F(CitationFormatterTest, StoppingAtAPositionWithoutASourceLeavesThePreviewAsItWas)
{
    formatter.tick();  // an empty document: position 0 holds kind 0
    EXPECT_EQ(preview.replacements, 0);

    add(quillmere::SourceKind::Book, {u"BookT=Rivers"});
    formatter.tick();
    const PreviewContent lastLine = *preview.shown;
    document.removeCurrent();
    formatter.tick();
    EXPECT_EQ(preview.shown, lastLine);

    // Out-of-range state, as a damaged file could leave it.
    const auto outOfRange = [&](qint16 position, qint16 kind, qint16 slot) {
        document.setCurrentPosition(position);
        document.setPositionKind(position, kind);
        document.setPositionSlot(position, slot);
        formatter.tick();
    };
    outOfRange(-1, 1, 0);
    outOfRange(251, 1, 0);
    outOfRange(3, 11, 0);
    outOfRange(3, -2, 0);
    outOfRange(3, 1, 15);
    outOfRange(3, 1, -1);
    EXPECT_EQ(preview.replacements, 1);
    EXPECT_EQ(preview.shown, lastLine);
}

TEST_F(CitationFormatterTest, SteppingToAKindWithoutARunLeavesNoRun)
{
    add(quillmere::SourceKind::Book, {u"BookT=Rivers"});
    add(quillmere::SourceKind::WebPage, {u"WebT=Rivers"});
    add(quillmere::SourceKind::Interview, {u"IntIF=Rivers"});
    add(quillmere::SourceKind::Email, {u"EmailRA=Rivers"});
    for (int position : {0, 1, 0, 2, 0, 3}) {
        document.goTo(position);
        formatter.tick();
        EXPECT_EQ(preview.shown->run.has_value(), position == 0) << position;
    }
}

}  // namespace
