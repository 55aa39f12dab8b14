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

namespace {

// Styles and locales use a few dozen element and attribute names thousands of times: each is
// allocated once a file and shared by every element that carries it.
class NamePool {
public:
    QString intern(QStringView name)
    {
        if (const auto it = names_.constFind(name); it != names_.constEnd())
            return *it;
        // The key views the characters the stored copy shares, which live as long as it does.
        const QString copy = name.toString();
        return *names_.insert(QStringView(copy), copy);
    }

    // Values repeat too ("true", "short", ", ", variable names); long ones are mostly unique.
    QString internValue(QStringView value)
    {
        return value.size() <= kMaxSharedValue ? intern(value) : value.toString();
    }

private:
    static constexpr qsizetype kMaxSharedValue = 24;
    QHash<QStringView, QString> names_;
};

}  // namespace

XmlReadResult readXmlTree(const QByteArray& data)
{
    XmlReadResult result;
    QXmlStreamReader xml(data);
    NamePool names;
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
            element->name = names.intern(xml.name());
            element->line = int(xml.lineNumber());
            // Iterated const: a copy of the reader's list would be detached and copied.
            const QXmlStreamAttributes attributes = xml.attributes();
            for (const QXmlStreamAttribute& a : attributes)
                element->attributes.insert(names.intern(a.qualifiedName()),
                                           names.internValue(a.value()));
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
