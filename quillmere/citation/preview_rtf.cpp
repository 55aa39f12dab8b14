#include "preview_rtf.h"

namespace quillmere {

toolkit::RtfParagraph previewParagraph(const PreviewContent& content)
{
    toolkit::RtfParagraph paragraph{content.hangingIndentTwips, -content.hangingIndentTwips, {}};
    const StyledRun run = content.run.value_or(StyledRun{});
    const QStringView text = content.text;
    const auto addRun = [&](QStringView part, RunStyle style) {
        if (!part.isEmpty()) {
            paragraph.runs << toolkit::RtfRun{part.toString(), style == RunStyle::Italic,
                                              style == RunStyle::Underline};
        }
    };
    addRun(text.first(run.start), RunStyle::Plain);
    addRun(text.sliced(run.start, run.length), run.style);
    addRun(text.sliced(run.start + run.length), RunStyle::Plain);
    return paragraph;
}

}  // namespace quillmere
