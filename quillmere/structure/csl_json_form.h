#pragma once

#include "quillmere/document/bibliography_document.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QString>

#include <optional>

// A bibliography kept as CSL-JSON, the array of items that reference managers and pandoc read
// and write: every source a whole item, in the document's order, in Unicode, with no limit of
// fifteen a kind.
namespace quillmere {

// No CSL-JSON bibliography is read past this size.
inline constexpr qsizetype kMaxCslJsonBytes = 64 * 1024 * 1024;

// Whether `bytes` are a CSL-JSON bibliography rather than a structure file, judged by their
// content: a JSON array, its first character after blanks (and a byte-order mark) a '['.
bool looksLikeCslJson(QByteArrayView bytes);

struct CslJsonRead {
    std::optional<BibliographyDocument> document;  // nothing when the bytes were refused
    QString error;  // why, for the user
};

// The document the bytes hold: every item, in order, each shown in the kind that fits its type
// (the nearest kind where none does); the first source is current. All or nothing.
CslJsonRead readCslJsonDocument(QByteArrayView bytes);
// The same for items read already, as from a reference manager's other formats.
CslJsonRead cslJsonDocument(const QJsonArray& items);

// The document's sources as a CSL-JSON array, pretty-printed UTF-8, in position order. Every
// variable that was read and not changed goes back as it was read.
QByteArray writeCslJsonDocument(const BibliographyDocument& document);

}  // namespace quillmere
