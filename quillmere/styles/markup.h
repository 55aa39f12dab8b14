#pragma once

#include "output_tree.h"

#include <QString>
#include <QStringView>

// Marked text: a QString in which formatting is carried by characters of the private-use area.
// It is on its way out. The renderer builds cites and entries as output trees
// (output_tree.h); what is still marked text are the values, terms and affixes read from
// fields and styles (input_markup.h), each name as it is put together, and the citations and
// entries the engine hands out. Those are read into a tree with toTree (or fragment), and the
// writers work on the tree only.
namespace quillmere::styles::mark {

enum : char16_t {
    First = 0xE000,
    ItalicOn = First,
    ItalicOff,
    RomanOn,
    RomanOff,  // font-style="normal": undoes the italic around it
    BoldOn,
    BoldOff,
    WeightNormalOn,
    WeightNormalOff,
    LightOn,
    LightOff,
    SmallCapsOn,
    SmallCapsOff,
    VariantNormalOn,
    VariantNormalOff,
    UnderlineOn,
    UnderlineOff,
    NoDecorationOn,
    NoDecorationOff,
    SupOn,
    SupOff,
    SubOn,
    SubOff,
    BaselineOn,
    BaselineOff,
    QuoteOn,
    QuoteOff,  // the locale's quotes, inner ones when nested
    NoCaseOn,
    NoCaseOff,  // text that case changes leave alone
    BlockOn,
    BlockOff,
    LeftMarginOn,
    LeftMarginOff,
    RightInlineOn,
    RightInlineOff,
    IndentOn,
    IndentOff,
    SingleQuoteOn,
    SingleQuoteOff,  // quotes a field wrote as single ones
    Last = SingleQuoteOff,
};

inline bool isMark(QChar c) { return c.unicode() >= First && c.unicode() <= Last; }
inline bool isOpening(QChar c) { return isMark(c) && (c.unicode() - First) % 2 == 0; }

bool hasMark(QStringView text);
// The text without any mark; shared when it has none.
QString plain(const QString& marked);
// The last character a reader sees, or a null QChar.
QChar lastVisible(QStringView marked);
// Drops marks that open and close around nothing.
QString withoutEmptyPairs(const QString& marked);
// The marked text as a tree: each pair of marks a group. A closing mark closes the innermost
// open group of its kind (quotes, or any other), and groups opened inside that one and not yet
// closed are closed with it and opened again after it, as fields with crossed tags need.
output::Group toTree(QStringView marked);
// The same as a fragment, the text shared where it has no mark.
output::Group fragment(const QString& marked);
// Appends marked text as it is, without punctuation rules.
void append(output::Group& fragment, const QString& marked);
// A tree as marked text again, for the parts of the engine that still build marked text.
QString toMarked(const output::Group& tree);

}  // namespace quillmere::styles::mark
