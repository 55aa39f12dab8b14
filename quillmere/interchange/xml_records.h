#pragma once

#include "interchange_format.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>
#include <utility>

// The records of an XML file of a collection (a PubmedArticleSet, a modsCollection), each of which
// makes a document of its own when put between the start and end tags of the elements around it.
namespace quillmere::interchange {

struct XmlRecords {
    QByteArray head;  // the XML declaration and the start tags of the elements around the records
    QByteArray tail;  // their end tags
    QList<std::pair<qsizetype, qsizetype>> spans;  // each record, from its '<' to past its '>'
};

// For a well-formed document only; nothing when its root is not one of `format`'s collections or
// it holds no record.
std::optional<XmlRecords> xmlRecords(QByteArrayView xml, const InterchangeFormat& format);

}  // namespace quillmere::interchange
