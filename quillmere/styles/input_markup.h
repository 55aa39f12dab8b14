#pragma once

#include <QString>

namespace quillmere::styles {

// Turns a field's own markup (<i>, <b>, <sup>, <sub>, <sc>, small-caps and nocase spans,
// straight and curly quotes) into marks, and straight apostrophes into typographic ones.
QString markInput(const QString& text);
// A style's prefix or suffix: its tags become marks, its quotes and apostrophes stay as the
// style writes them ("‘" opens a quote that the suffix closes).
QString markAffix(const QString& text);
// Whether markInput would change the text at all.
bool hasInputMarkup(const QString& text);

}  // namespace quillmere::styles
