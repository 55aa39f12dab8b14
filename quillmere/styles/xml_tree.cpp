#include "xml_tree.h"

#include "xml_reader.h"

#include <QSet>

namespace quillmere::styles {

const QString* Attributes::firstRepeated() const
{
    // A handful are compared pair by pair; more are looked up in a set.
    constexpr size_t kCompared = 16;
    if (items_.size() <= kCompared) {
        for (size_t i = 1; i < items_.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (items_[j].first == items_[i].first)
                    return &items_[i].first;
        return nullptr;
    }
    QSet<QStringView> seen;
    seen.reserve(qsizetype(items_.size()));
    for (const auto& [key, value] : items_) {
        if (seen.contains(key))
            return &key;
        seen.insert(key);
    }
    return nullptr;
}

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
