#pragma once

#include <QString>

namespace quillmere::styles {

// Turns a field's own markup (<i>, <b>, <sup>, <sub>, <sc>, small-caps and nocase spans,
// straight and curly quotes) into marks, and straight apostrophes into typographic ones.
QString markInput(const QString& text);
// Whether markInput would change the text at all.
bool hasInputMarkup(const QString& text);

}  // namespace quillmere::styles
