#pragma once

#include <QString>

namespace quillmere::styles {

// Turns a field's own markup (<i>, <b>, <sup>, <sub>, <sc>, small-caps and nocase spans,
// straight and curly quotes) into marks, and straight apostrophes into typographic ones.
QString markInput(const QString& text);
// A style's prefix or suffix: its tags become marks, its quotes and apostrophes stay as the
// style writes them ("‘" opens a quote that the suffix closes).
QString markAffix(const QString& text);
// The superscript character that prints `base` raised ("ᵉ" for "e"), or 0 for none: what
// markInput reads as a raised letter, written back.
char16_t superscriptOf(QChar base);
// Whether markInput would change the text at all.
bool hasInputMarkup(const QString& text);

}  // namespace quillmere::styles
