#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace quillmere::styles {

// One stretch of text with one look.
struct Run {
    QString text;
    bool italic = false;
    bool bold = false;
    bool smallCaps = false;
    bool underline = false;
    bool superscript = false;
    bool subscript = false;

    bool sameLook(const Run& o) const
    {
        return italic == o.italic && bold == o.bold && smallCaps == o.smallCaps
               && underline == o.underline && superscript == o.superscript
               && subscript == o.subscript;
    }
};

// A rendered citation or bibliography entry as writers see it.
using RichText = std::vector<Run>;

struct Quotes {
    QString open = QStringLiteral("\u201C"), close = QStringLiteral("\u201D");
    QString innerOpen = QStringLiteral("\u2018"), innerClose = QStringLiteral("\u2019");
};

// The marked text the engine produces, as the test suite's HTML, as plain text and as runs.
QString toHtml(QStringView marked, const Quotes& quotes);
QString toPlainText(QStringView marked, const Quotes& quotes);
RichText toRuns(QStringView marked, const Quotes& quotes);
// Bibliography entries as the test suite writes them: one csl-entry div a line.
QString bibliographyToHtml(const QStringList& entries, const Quotes& quotes);

}  // namespace quillmere::styles
