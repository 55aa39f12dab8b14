#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// Persons and organisations. The library holds a person as "Family|Given|Given||Suffix" and
// an organisation, whose name must not be split, under the tag with ":ASIS" or ":CORP".
namespace quillmere::interchange {

struct TaggedName {
    QString value;
    bool literal = false;  // an organisation, kept whole
};

// A CSL name: family with its particles apart ("van der" of "van der Berg"), given, suffix;
// {"literal": ...} for an organisation.
QJsonObject cslNameOf(const TaggedName& name);
// The library's form of a CSL name; nothing when it names nobody.
std::optional<TaggedName> taggedNameOf(const QJsonObject& cslName);

}  // namespace quillmere::interchange
