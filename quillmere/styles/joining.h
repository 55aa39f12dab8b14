#pragma once

#include <QString>

namespace quillmere::styles {

// Appends `piece` to `text` as a reader expects where two pieces of punctuation meet: a
// period after a period is dropped, and with `punctuationInQuote` a period or comma moves
// inside a closing quote.
void appendPunctuated(QString& text, const QString& piece, bool punctuationInQuote);

// Joins the non-empty parts with the delimiter, under the same rules.
QString joinPunctuated(const QStringList& parts, const QString& delimiter, bool punctuationInQuote);

}  // namespace quillmere::styles
