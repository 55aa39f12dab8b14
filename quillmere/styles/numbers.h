#pragma once

#include "style_tree.h"

#include <QString>

namespace quillmere::styles {

struct Locale;

// Whether a value reads as a number: "12", "2nd", "12a", "3-5", "2, 4 & 6".
bool looksNumeric(const QString& value);
// Whether it names more than one: a range or a list.
bool looksPlural(const QString& value);
// A number's value as cs:number renders it: numeric, ordinal, long-ordinal or roman.
QString formatNumber(const QString& value, Form form, const Locale& locale,
                     const QString& genderForm, const QString& rangeDelimiter);
// A page range shortened as page-range-format says; hyphens become en dashes.
QString formatPageRange(const QString& value, const QString& format, const QString& delimiter);
QString toRoman(int n);
// Writes a number's decimal digits, zero-padded to a width, and returns the end.
char16_t* writeDigits(char16_t* to, unsigned number, int width = 0);

}  // namespace quillmere::styles
