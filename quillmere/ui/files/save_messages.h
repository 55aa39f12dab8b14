#pragma once

#include "quillmere/document/bibliography_document.h"
#include "quillmere/structure/structure_file.h"
#include "quillmere/structure/unstorable_texts.h"

#include <QList>
#include <QString>

namespace quillmere {

// The texts of the few messages a save shows: each tells of something that would otherwise
// go unnoticed, naming each field by its source as the window shows it ("source 3 of 22, Book,
// Author's Last Name"). `document` is the document that was saved.

// Save Structure As refused to write because these texts do not fit.
QString textsTooLongMessage(const UnstorableTexts& texts, const BibliographyDocument& document);
// The file was written, but some texts went in shortened or with '?' for characters the
// file cannot hold ("'Erdős' saved as 'Erd?s'"); empty when every text went in as it was.
QString textsChangedMessage(const UnstorableTexts& texts, const BibliographyDocument& document);
// The file was written, but its spare records hold another program's values, which are kept,
// so the electronic periodical's title and pages and the CD-ROM's pages are not in it.
QString extensionFieldsLostMessage();
// Writing the file failed; the file that was there before is unchanged.
QString writeFailedMessage(const QString& path, const QString& reason);

}  // namespace quillmere
