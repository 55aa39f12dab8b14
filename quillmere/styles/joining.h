#pragma once

#include "output_tree.h"

#include <QString>

namespace quillmere::styles {

// Appends `piece` to `text` as a reader expects where two pieces of punctuation meet: a
// period after a period is dropped, and with `punctuationInQuote` a period or comma moves
// inside a closing quote.
void appendPunctuated(QString& text, const QString& piece, bool punctuationInQuote);

// Joins the non-empty parts with the delimiter, under the same rules.
QString joinPunctuated(const QStringList& parts, const QString& delimiter, bool punctuationInQuote);

// The same rules over fragments of the output tree, which the renderer builds an entry of; the
// marked forms above serve names, dates and citations, still built as marked text. With
// `intoTrailingBlocks` the piece ends inside the blocks `text` ends with, as a layout's suffix.
void appendPunctuated(output::Group& text, output::Group piece, bool punctuationInQuote,
                      bool intoTrailingBlocks = false);
// The same of a delimiter or affix, marked text.
void appendPunctuated(output::Group& text, const QString& marked, bool punctuationInQuote,
                      bool intoTrailingBlocks = false);
output::Group joinPunctuated(std::vector<output::Group> parts, const QString& delimiter,
                             bool punctuationInQuote);

}  // namespace quillmere::styles
