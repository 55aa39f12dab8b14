/*
 * Splits a preview's text at its breaks and cuts each piece into plain, styled and plain runs.
 * previewParagraphs walks the text once, and a lambda builds the paragraph between two breaks.
 * Offsets stay those of the whole text, so a styled run may cross a break.
 */
#include "preview_rtf.h"

#include <algorithm>

namespace quillmere {
namespace {

// What a rich-text box turns into a paragraph break, frame marks included.
bool isParagraphBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0)
           || c == QChar(0xFDD1);
}

}  // namespace

QList<toolkit::RtfParagraph> previewParagraphs(const PreviewContent& content)
{
    const QStringView text = content.text;
    const StyledRun run = content.run.value_or(StyledRun{});
    const qsizetype runEnd = run.start + run.length;
    QList<toolkit::RtfParagraph> paragraphs;
    const auto addParagraph = [&](qsizetype from, qsizetype to) {
        toolkit::RtfParagraph paragraph{content.hangingIndentTwips,
                                        -content.hangingIndentTwips,
                                        {}};
        const auto addRun = [&](qsizetype begin, qsizetype end, RunStyle style) {
            if (begin < end) {
                paragraph.runs << toolkit::RtfRun{text.sliced(begin, end - begin).toString(),
                                                  style == RunStyle::Italic,
                                                  style == RunStyle::Underline};
            }
        };
        // With a styled run over 3 to 6 and a paragraph over 0 to 5, this gives plain 0 to 3 and
        // styled 3 to 5; the last piece would start at 6, past the end, and is dropped.
        addRun(from, std::min(to, run.start), RunStyle::Plain);
        addRun(std::max(from, run.start), std::min(to, runEnd), run.style);
        addRun(std::max(from, runEnd), to, RunStyle::Plain);
        paragraphs << paragraph;
    };
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isParagraphBreak(text[i]))
            continue;
        addParagraph(from, i);
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        from = i + 1;
    }
    // The text after the last break, so empty text or a trailing break still gives an empty
    // paragraph.
    addParagraph(from, text.size());
    return paragraphs;
}

}  // namespace quillmere
