#pragma once

#include "quillmere/citation/reference_list.h"

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QStringView>

#include <span>

namespace quillmere {
class BibliographyDocument;
}

namespace qmf {

using quillmere::ListOrder;
using quillmere::ReferenceEntry;

// Writes a reference list. The document is there for formats that carry the fields
// themselves rather than the rendered line.
using ListWriter = QByteArray(const QList<ReferenceEntry>& entries,
                              const quillmere::BibliographyDocument& document);

struct ListFormat {
    QStringView name;
    ListWriter* write;
};

// text, rtf, html, json and csl-json, in that order.
std::span<const ListFormat> listFormats();
const ListFormat* listFormat(QStringView name);

// One line (text), one paragraph (rtf), one <p> (html), one object (json) or one CSL item
// (csl-json) per entry.
ListWriter writeTextList;
ListWriter writeRtfList;
ListWriter writeHtmlList;
ListWriter writeJsonList;
ListWriter writeCslList;

// The entries as CSL-JSON items, each with its fields, for the interchange formats too.
QJsonArray cslItems(const QList<ReferenceEntry>& entries,
                    const quillmere::BibliographyDocument& document);

}  // namespace qmf
