// What the Preview timer costs four times a second, and what a copy costs, against the bare
// QTextEdit::setPlainText of the same line in the same run.
#include "quillmere/document/bibliography_document.h"
#include "quillmere/ui/export/current_source_export.h"
#include "toolkit/rich_text_box.h"

#include "ratio_report.h"
#include "support/private_home.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextEdit>

namespace {

const QString kTitle = QStringLiteral("Rivers of the North");

// A book whose line is as long as a real entry.
struct BookPreview {
    BookPreview()
    {
        document.addSource(quillmere::SourceKind::Book);
        quillmere::SourceSlot& book = *document.slot(quillmere::SourceKind::Book, 0);
        book.setText(quillmere::fieldRef(u"BookAL"), QStringLiteral("Miller"));
        book.setText(quillmere::fieldRef(u"BookAF"), QStringLiteral("R"));
        book.setText(quillmere::fieldRef(u"BookPY"), QStringLiteral("1998"));
        book.setText(quillmere::fieldRef(u"BookT"), kTitle);
        book.setText(quillmere::fieldRef(u"BookPC"), QStringLiteral("Boston"));
        book.setText(quillmere::fieldRef(u"BookPN"), QStringLiteral("Harbor Press"));
        exporter.previewTick();
    }

    quillmere::BibliographyDocument document;
    toolkit::RichTextBox preview;
    quillmere::CurrentSourceExport exporter{document, preview, nullptr};
};

void BaselineSetPlainText(benchmark::State& state)
{
    BookPreview book;
    const QString line = book.preview.toPlainText();
    QTextEdit edit;
    for (auto _ : state)
        edit.setPlainText(line);
}
BENCHMARK(BaselineSetPlainText);

// The source changes at every tick (the title gains or loses a point), so the box is
// rewritten each time: format, replace, search, style, indent.
void ReplacingTick(benchmark::State& state)
{
    BookPreview book;
    quillmere::SourceSlot& slot = *book.document.slot(quillmere::SourceKind::Book, 0);
    const QString titles[] = {kTitle, kTitle + u'.'};
    int which = 0;
    for (auto _ : state) {
        state.PauseTiming();
        which = 1 - which;
        slot.setText(quillmere::fieldRef(u"BookT"), titles[which]);
        state.ResumeTiming();
        book.exporter.previewTick();
    }
}
BENCHMARK(ReplacingTick);

// The usual tick: nothing changed, the line is built and compared, the box left alone.
void IdleTick(benchmark::State& state)
{
    BookPreview book;
    for (auto _ : state)
        book.exporter.previewTick();
}
BENCHMARK(IdleTick);

void TextRtf(benchmark::State& state)
{
    BookPreview book;
    for (auto _ : state)
        benchmark::DoNotOptimize(book.preview.textRtf());
}
BENCHMARK(TextRtf);

}  // namespace

int main(int argc, char** argv)
{
    const PrivateHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runBenchmarksWithRatios(argc, argv,
                                   {{"ReplacingTick", "BaselineSetPlainText"},
                                    {"IdleTick", "BaselineSetPlainText"},
                                    {"TextRtf", "BaselineSetPlainText"}});
}
