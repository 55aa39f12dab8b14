#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// The text of styles and locales as XML writes it, turned into what it says.
namespace quillmere::styles {

inline bool isXmlSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

// Character data or an attribute value with its entity and character references replaced and
// its line ends read as \n (in an attribute, line ends and tabs as spaces). Nothing when a
// reference names no character.
std::optional<QString> decodedText(QByteArrayView raw, bool attribute);

// The encoding an XML declaration at the start of `start` names, empty without one.
QByteArrayView declaredEncoding(QByteArrayView start);

}  // namespace quillmere::styles
