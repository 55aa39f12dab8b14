#include "xml_tree.h"

#include "xml_reader.h"

namespace quillmere::styles {

const XmlElement* XmlElement::child(const QString& childName) const
{
    for (const XmlElement& c : children)
        if (c.name == childName)
            return &c;
    return nullptr;
}

bool readElement(XmlReader& xml, XmlElement& element)
{
    element.name = xml.name();
    element.line = xml.line();
    element.attributes = xml.takeAttributes();
    for (;;) {
        const auto token = xml.next();
        if (token == XmlReader::StartElement) {
            // Most parents have a few children: growing one by one would move them twice.
            if (element.children.empty())
                element.children.reserve(4);
            if (!readElement(xml, element.children.emplace_back()))
                return false;
        } else if (token == XmlReader::Characters) {
            // Indentation between elements is not text: a term's value never is whitespace
            // alone beside elements.
            if (!xml.isWhitespace() || element.children.empty())
                element.text += xml.text();
        } else {
            return token == XmlReader::EndElement;
        }
    }
}

}  // namespace quillmere::styles
