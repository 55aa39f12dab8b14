// Finding a source and citing several in a bibliography of 10,000 whole references: opening
// the list of every source, a keystroke in its search box to the narrowed list painted, and a
// citation of three sources with a page in APA, each against what a user would notice. Both
// citations render every source of the list, so that numbers and year suffixes are the list's:
// their time is the style engine's over the whole list.
#include "quillmere/citation/styled_list.h"
#include "quillmere/document/bibliography_document.h"
#include "quillmere/ui/finding/source_finder.h"

#include "library_items.h"
#include "ratio_report.h"
#include "support/private_home.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace quillmere;

constexpr int kSources = 10000;

const BibliographyDocument& library()
{
    static const BibliographyDocument document = [] {
        BibliographyDocument filled;
        filled.setForm(DocumentForm::CslJson);
        for (int n = 0; n < kSources; ++n)
            filled.addSource(SourceKind::Book, libraryItem(n));
        return filled;
    }();
    return document;
}

void OpenSourceList10000(benchmark::State& state)
{
    for (auto _ : state) {
        SourceFinder finder(library(), nullptr);
        finder.resize(640, 400);
        finder.show();
        finder.findChild<QTreeView*>()->viewport()->repaint();
    }
}
BENCHMARK(OpenSourceList10000)->UseRealTime();

// Typing "garcia 19" letter by letter (accents need not be typed) and taking it back: each
// keystroke narrows the list and the view is painted with what is left.
void KeystrokeToNarrowedList10000(benchmark::State& state)
{
    SourceFinder finder(library(), nullptr);
    finder.resize(640, 400);
    finder.show();
    auto* search = finder.findChild<QLineEdit*>();
    QWidget* rows = finder.findChild<QTreeView*>()->viewport();
    const QString typed = QStringLiteral("garcia 19");
    int at = 0;
    bool typing = true;
    for (auto _ : state) {
        if (typing) {
            QTest::keyClicks(search, typed.mid(at++, 1));
        } else {
            QTest::keyClick(search, Qt::Key_Backspace);
            --at;
        }
        rows->repaint();
        if (at == typed.size() || at == 0)
            typing = !typing;
    }
}
BENCHMARK(KeystrokeToNarrowedList10000)->UseRealTime();

std::unique_ptr<StyledList> apa()
{
    return loadStyledList(QStringLiteral("/usr/share/citation-style-language/styles/apa.csl"),
                          QStringLiteral("en-US"),
                          QStringLiteral("/usr/share/citation-style-language/locales"))
        .list;
}

// Three sources of the list, two with a locator, cited together in APA, told apart and
// numbered as the whole list: what Copy Citation of Several copies and its dialog shows after
// each edit.
void citeThree(benchmark::State& state, int sources)
{
    const std::unique_ptr<StyledList> style = apa();
    if (!style) {
        state.SkipWithError("APA does not load");
        return;
    }
    BibliographyDocument document = library();
    while (document.count() > sources) {
        document.goTo(document.count() - 1);
        document.removeCurrent();
    }
    const std::vector<CitedSource> cited{{sources / 3, QStringLiteral("p. 12"), {}, {}},
                                         {17, {}, {}, {}},
                                         {sources - 9, QStringLiteral("chap. 3"), {}, {}}};
    for (auto _ : state)
        benchmark::DoNotOptimize(style->citationOfSeveral(document, cited));
}
void CitationOfThreeInApa1000(benchmark::State& state) { citeThree(state, 1000); }
void CitationOfThreeInApa10000(benchmark::State& state) { citeThree(state, kSources); }
BENCHMARK(CitationOfThreeInApa1000)->UseRealTime();
BENCHMARK(CitationOfThreeInApa10000)->UseRealTime();

// Copy In-Text Citation of one source, for comparison: the same work for the whole list.
void InTextCitationInApa10000(benchmark::State& state)
{
    const std::unique_ptr<StyledList> style = apa();
    if (!style) {
        state.SkipWithError("APA does not load");
        return;
    }
    BibliographyDocument document = library();
    document.goTo(kSources / 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(style->inTextCitation(document));
}
BENCHMARK(InTextCitationInApa10000)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    const PrivateHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runBenchmarksWithBudgets(argc, argv,
                                    {{"OpenSourceList10000", 200},
                                     {"KeystrokeToNarrowedList10000", 50},
                                     {"CitationOfThreeInApa1000", 100},
                                     {"CitationOfThreeInApa10000", 500},
                                     {"InTextCitationInApa10000", 500}});
}
