#include "xml_tree.h"

#include <QXmlStreamReader>

namespace quillmere::styles {

const XmlElement* XmlElement::child(const QString& childName) const
{
    for (const XmlElement& c : children)
        if (c.name == childName)
            return &c;
    return nullptr;
}

XmlReadResult readXmlTree(const QByteArray& data)
{
    XmlReadResult result;
    QXmlStreamReader xml(data);
    std::vector<XmlElement*> open;
    bool haveRoot = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (open.size() >= kMaxXmlDepth) {
                result.error = QStringLiteral("elements nested too deeply");
                result.line = int(xml.lineNumber());
                return result;
            }
            XmlElement* element = nullptr;
            if (open.empty()) {
                if (haveRoot)
                    break;
                haveRoot = true;
                element = &result.root;
            } else {
                open.back()->children.emplace_back();
                element = &open.back()->children.back();
            }
            element->name = xml.name().toString();
            element->line = int(xml.lineNumber());
            for (const QXmlStreamAttribute& a : xml.attributes())
                element->attributes.insert(a.qualifiedName().toString(), a.value().toString());
            open.push_back(element);
        } else if (token == QXmlStreamReader::EndElement) {
            if (!open.empty())
                open.pop_back();
        } else if (token == QXmlStreamReader::Characters && !open.empty()) {
            // Indentation between elements is not text: a term's value never is whitespace
            // alone beside elements.
            if (!xml.isWhitespace() || open.back()->children.empty())
                open.back()->text += xml.text();
        }
    }
    if (xml.hasError()) {
        result.error = xml.errorString();
        result.line = int(xml.lineNumber());
    } else if (!haveRoot) {
        result.error = QStringLiteral("no element in the file");
        result.line = int(xml.lineNumber());
    }
    return result;
}

}  // namespace quillmere::styles
