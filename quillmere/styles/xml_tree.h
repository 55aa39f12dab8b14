#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace quillmere::styles {

// A style or locale file read whole before it is compiled, so that macros can be named before
// they are defined and errors carry the line they are on.
struct XmlElement {
    QString name;
    QHash<QString, QString> attributes;
    QString text;                         // the character data directly inside
    int line = 0;
    std::vector<XmlElement> children;

    QString attribute(const QString& key) const { return attributes.value(key); }
    const XmlElement* child(const QString& childName) const;
};

struct XmlReadResult {
    XmlElement root;
    QString error;                        // empty when the file was read
    int line = 0;
};

// Nesting deeper than this is refused: no style needs it and it bounds the recursion.
inline constexpr int kMaxXmlDepth = 64;

XmlReadResult readXmlTree(const QByteArray& data);

}  // namespace quillmere::styles
