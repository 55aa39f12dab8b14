#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <utility>
#include <vector>

namespace quillmere::styles {

// An element's attributes in the order written. An element has a handful: a flat list is
// searched faster than a hash table is allocated, and styles and locales have thousands of
// elements.
class Attributes {
public:
    QString value(QStringView key, const QString& fallback = {}) const
    {
        const auto it = find(key);
        return it == items_.end() ? fallback : it->second;
    }
    bool contains(QStringView key) const { return find(key) != items_.end(); }
    // Replaces the value of an attribute already there.
    void insert(const QString& key, const QString& value)
    {
        for (auto& item : items_)
            if (item.first == key) {
                item.second = value;
                return;
            }
        items_.emplace_back(key, value);
    }
    // Adds an attribute as read, before it is known whether its name came before: the
    // reader checks the whole element at once with firstRepeated().
    void append(const QString& key, QString value)
    {
        // Most elements have a few: growing one by one would move them twice.
        if (items_.empty())
            items_.reserve(4);
        items_.emplace_back(key, std::move(value));
    }
    // The first name given twice, or null. Linear in the number of attributes, so that an
    // element with a hostile number of them costs no more than reading it.
    const QString* firstRepeated() const;
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<std::pair<QString, QString>>::const_iterator find(QStringView key) const
    {
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (it->first == key)
                return it;
        return items_.end();
    }
    std::vector<std::pair<QString, QString>> items_;
};

// An element read whole with its children, for the parts of styles and locales that are looked
// up rather than compiled in order.
struct XmlElement {
    QString name;
    Attributes attributes;
    QString text;  // the character data directly inside
    int line = 0;
    std::vector<XmlElement> children;

    QString attribute(QStringView key) const { return attributes.value(key); }
    const XmlElement* child(const QString& childName) const;
};

class XmlReader;
// Reads the element `xml` has just started, with all it holds, into `element`: the small
// trees kept whole, a style's info and sort keys and a locale's date formats. False when the
// XML is bad, the reader telling what and where.
bool readElement(XmlReader& xml, XmlElement& element);

}  // namespace quillmere::styles
