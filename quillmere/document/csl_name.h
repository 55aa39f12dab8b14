#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace quillmere {

// A person as our fields hold one: a last name and a first name or initial.
struct NameFields {
    QString family;
    QString given;

    bool operator==(const NameFields&) const = default;
};

// {"family": ..., "given": ...} with the empty parts left out; nothing when both are empty.
std::optional<QJsonObject> cslName(const NameFields& fields);

// The fields of one CSL name. A particle that belongs to the last name ("van" in van Gogh)
// is kept in front of it, a particle of the first name after the first name, a suffix after
// that; a literal name (an organisation) becomes the last name.
NameFields nameFields(const QJsonObject& cslName);

}  // namespace quillmere
