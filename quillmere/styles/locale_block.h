#pragma once

#include "style_tree.h"

#include <QString>

#include <optional>
#include <vector>

namespace quillmere::styles {

class XmlReader;

struct Term {
    QString single, multiple;
    QString gender;  // of a noun term: masculine, feminine or empty
    QString match;  // of an ordinal: last-digit, last-two-digits, whole-number
};

// One form of a term: long, short, verb, verb-short or symbol, for a gender or for none.
struct TermForm {
    QString form, genderForm;
    Term term;
};

// One <locale> element as written, a locale file's or a style's own: what it sets, to be put
// over a locale. Read straight from the XML, as locale files are thousands of small elements.
struct LocaleBlock {
    struct Entry {
        QString name;
        TermForm term;
        int section;  // which <terms> element of the block it is in
    };

    QString language;  // xml:lang, empty for every language
    std::vector<Entry> terms;  // in the order written
    std::optional<Node> dateText, dateNumeric;
    std::optional<bool> punctuationInQuote, limitDayOrdinalsToDay1;
};

// Reads the <locale> element `xml` has just started, up to its end. False when the XML is bad,
// the reader telling what and where.
bool readLocaleBlock(XmlReader& xml, LocaleBlock& block);

}  // namespace quillmere::styles
