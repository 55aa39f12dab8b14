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

// `name` after the user typed `typed` over what nameFields() showed of it, in a given-name box
// of at most `givenLimit` characters (0: no limit). A part typed as it was shown keeps what
// the name holds (particles, a suffix, the full given name behind its initial); a family name
// that still begins with its particle keeps the particle. An institution stays one until a
// given name is typed beside it.
QJsonObject editedName(QJsonObject name, const NameFields& typed, int givenLimit = 0);

}  // namespace quillmere
