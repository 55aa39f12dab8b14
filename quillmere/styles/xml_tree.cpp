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

XmlReadResult readXmlTree(const QByteArray& data)
{
    XmlReadResult result;
    XmlReader xml(data);
    std::vector<XmlElement*> open;
    bool haveRoot = false;
    for (;;) {
        const auto token = xml.next();
        if (token == XmlReader::StartElement) {
            if (open.size() >= kMaxXmlDepth) {
                result.error = QStringLiteral("elements nested too deeply");
                result.line = xml.line();
                return result;
            }
            XmlElement* element = nullptr;
            if (open.empty()) {
                haveRoot = true;
                element = &result.root;
            } else {
                // Most parents have a few children: growing one by one would move them twice.
                if (open.back()->children.empty())
                    open.back()->children.reserve(4);
                open.back()->children.emplace_back();
                element = &open.back()->children.back();
            }
            element->name = xml.name();
            element->line = xml.line();
            element->attributes = xml.takeAttributes();
            open.push_back(element);
        } else if (token == XmlReader::EndElement) {
            open.pop_back();
        } else if (token == XmlReader::Characters) {
            // Indentation between elements is not text: a term's value never is whitespace
            // alone beside elements.
            if (!xml.isWhitespace() || open.back()->children.empty())
                open.back()->text += xml.text();
        } else if (token == XmlReader::Invalid) {
            result.error = xml.error();
            result.line = xml.line();
            return result;
        } else {
            break;
        }
    }
    if (!haveRoot) {
        result.error = QStringLiteral("no element in the file");
        result.line = xml.line();
    }
    return result;
}

}  // namespace quillmere::styles
