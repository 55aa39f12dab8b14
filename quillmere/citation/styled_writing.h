#pragma once

#include "toolkit/text/rtf_document.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quillmere {

class BibliographyDocument;
class StyledList;

// One piece of a reference list in the three forms handed out together, so that word
// processors, web editors and e-mail each find one they read; and the paragraphs and runs the
// RTF was written from, for a word processor's other formats.
struct HandedOutText {
    QByteArray rtf;
    QString html;
    QString plain;
    toolkit::RtfDocument paragraphs;
};

// Entries of `list`'s style; as a reference list they carry its hanging indent and line
// spacing, as citations they are plain paragraphs.
HandedOutText styledText(const QStringList& entries, const StyledList& list, bool asReferenceList);

// Every source as the built-in style writes it, sorted by its citation text ignoring case and
// accents, in the preview's font and hanging indent.
HandedOutText builtInWholeList(const BibliographyDocument& document);

// The current source as the built-in style cites it in running text: "(Miller, 1998)". Empty
// texts when no source is current or it has neither an author's last name nor a year.
HandedOutText builtInInTextCitation(const BibliographyDocument& document);

}  // namespace quillmere
