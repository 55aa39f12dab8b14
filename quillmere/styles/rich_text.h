#pragma once

#include "output_tree.h"

#include "toolkit/text/rtf_document.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace quillmere::styles {

// One stretch of text with one look: the run the RTF writer takes, so that entries go to the
// clipboard as they come.
using Run = toolkit::RtfRun;

// A rendered citation or bibliography entry as writers see it.
using RichText = std::vector<Run>;

struct Quotes {
    QString open = QStringLiteral("\u201C"), close = QStringLiteral("\u201D");
    QString innerOpen = QStringLiteral("\u2018"), innerClose = QStringLiteral("\u2019");
};

// An output tree as the test suite's HTML, as plain text and as runs.
// The left-margin and right-inline parts of an entry as the suite writes them, blocks of
// their own, or inline, for HTML pasted where no style sheet lays them out side by side.
enum class MarginParts { Blocks, Inline };
QString toHtml(const output::Group& tree, const Quotes& quotes,
               MarginParts margins = MarginParts::Blocks);
QString toPlainText(const output::Group& tree, const Quotes& quotes);
RichText toRuns(const output::Group& tree, const Quotes& quotes);
// The same of the marked text the engine hands out, read into a tree first.
QString toHtml(QStringView marked, const Quotes& quotes, MarginParts margins = MarginParts::Blocks);
QString toPlainText(QStringView marked, const Quotes& quotes);
RichText toRuns(QStringView marked, const Quotes& quotes);
// Bibliography entries as the test suite writes them: one csl-entry div a line.
QString bibliographyToHtml(const QStringList& entries, const Quotes& quotes);

}  // namespace quillmere::styles
