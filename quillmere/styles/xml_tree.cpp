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
// allocated once a file and shared by every element that carries it. The table is open
// addressed on a cheap hash, as the names are short and few; once half full, further names
// are simply copied.
class NamePool {
public:
    NamePool()
        : slots_(kSlots)
    {
    }

    QString intern(QStringView name)
    {
        if (name.isEmpty() || used_ >= kSlots / 2)
            return name.toString();
        size_t slot = hashOf(name) & (kSlots - 1);
        for (;;) {
            QString& entry = slots_[slot];
            if (entry.isNull()) {
                entry = name.toString();
                ++used_;
                return entry;
            }
            if (QStringView(entry) == name)
                return entry;
            slot = (slot + 1) & (kSlots - 1);
        }
    }

    // Values repeat too ("true", "short", ", ", variable names); long ones are mostly unique.
    QString internValue(QStringView value)
    {
        return value.size() <= kMaxSharedValue ? intern(value) : value.toString();
    }

private:
    static constexpr size_t kSlots = 1024;
    static_assert((kSlots & (kSlots - 1)) == 0, "the slot index is masked");
    static constexpr qsizetype kMaxSharedValue = 24;

    static size_t hashOf(QStringView text)
    {
        size_t hash = 2166136261u;  // FNV-1a
        for (const QChar c : text)
            hash = (hash ^ c.unicode()) * 16777619u;
        return hash;
    }

    std::vector<QString> slots_;
    size_t used_ = 0;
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
                // Most parents have a few children: growing one by one would move them twice.
                if (open.back()->children.empty())
                    open.back()->children.reserve(4);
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
