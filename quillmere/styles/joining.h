#pragma once

#include "output_tree.h"

#include <QString>

#include <vector>

namespace quillmere::styles {

// Appends `piece` to `text` as a reader expects where two pieces of punctuation meet: a
// period after a period is dropped, and with `punctuationInQuote` a period or comma moves
// inside a closing quote. The rules read the literals of both in order, across their groups.
// With `intoTrailingBlocks` the piece ends inside the blocks `text` ends with, as a layout's
// suffix does.
void appendPunctuated(output::Group& text, output::Group piece, bool punctuationInQuote,
                      bool intoTrailingBlocks = false);
// The same of a delimiter or affix, marked text.
void appendPunctuated(output::Group& text, const QString& marked, bool punctuationInQuote,
                      bool intoTrailingBlocks = false);

// Appends what meets an affix: an element's content after its prefix, its suffix after its
// content, or a part after the part before it. As appendPunctuated, and a punctuation mark
// that both bring, each with its space, is written once (". " and ". Pathé" read ". Pathé");
// a comma or semicolon that opens the piece goes against what comes before ("Eds., ").
// Delimiters are not affixes: a style's ": " suffix before its ": " delimiter is written as it
// says.
void appendAfterAffix(output::Group& text, output::Group piece, bool punctuationInQuote);
void appendAfterAffix(output::Group& text, const QString& marked, bool punctuationInQuote);

// Joins the non-empty parts with the delimiter, under the same rules.
output::Group joinPunctuated(std::vector<output::Group> parts, const QString& delimiter,
                             bool punctuationInQuote);

}  // namespace quillmere::styles
