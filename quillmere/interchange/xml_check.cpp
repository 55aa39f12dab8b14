#include "xml_check.h"

#include <QXmlStreamReader>

namespace quillmere::interchange {

std::optional<QString> xmlProblem(QByteArrayView utf8)
{
    QXmlStreamReader reader(QByteArray::fromRawData(utf8.data(), utf8.size()));
    // Word's files name their elements with a prefix; the library reads them by it, declared or
    // not.
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // An internal subset is where entities are declared, and with them the ways to make a
        // short file expand into a large one.
        if (token == QXmlStreamReader::DTD && reader.text().contains(u'['))
            return QStringLiteral("declares a document type of its own; not read");
    }
    if (!reader.hasError())
        return std::nullopt;
    return QStringLiteral("not well-formed XML: %1 (line %2, column %3)")
        .arg(reader.errorString())
        .arg(reader.lineNumber())
        .arg(reader.columnNumber());
}

}  // namespace quillmere::interchange
