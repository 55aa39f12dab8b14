#pragma once

#include <QString>

namespace quillmere::styles {

// Appends `piece` to `text` as a reader expects where two pieces of punctuation meet: a
// period after a period is dropped, and with `punctuationInQuote` a period or comma moves
// inside a closing quote.
void appendPunctuated(QString& text, const QString& piece, bool punctuationInQuote);

// Appends what meets an affix: an element's content after its prefix, its suffix after its
// content, or a part after the part before it. As appendPunctuated, and a punctuation mark
// that both bring, each with its space, is written once (". " and ". Pathé" read ". Pathé").
// Delimiters are not affixes: a style's ": " suffix before its ": " delimiter is written as it
// says.
void appendAfterAffix(QString& text, const QString& piece, bool punctuationInQuote);

// Joins the non-empty parts with the delimiter, under the same rules.
QString joinPunctuated(const QStringList& parts, const QString& delimiter, bool punctuationInQuote);

}  // namespace quillmere::styles
