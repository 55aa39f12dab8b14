#pragma once

#include "tagged_record.h"

#include <QByteArray>
#include <QString>

// What BibTeX needs beyond the library's own LaTeX: braces that keep a title's capitals when
// a style changes its case, and accents any BibTeX reader takes.
namespace quillmere::interchange {

// Marks every word of `title` that holds a capital, but for a capitalised first word, to be
// braced: "Glacier Retreat in the Alps" keeps its capitals in every style.
QString markCapitals(const QString& title);

// Marks the capitals of the titles a style may recase: the work's, its book's or
// proceedings', its series'. A journal's name is never recased.
void markTitleCapitals(TaggedRecord& record, bool serialHost);

// The written BibTeX with the marks made braces, an accented dotless i ({\'{\i}}) as the
// plain {\'i} and a cedilla ({\c{c}}) as {\c c}, which every BibTeX and BibLaTeX reader takes.
QByteArray finishLatex(QByteArray bibtex);

}  // namespace quillmere::interchange
