#pragma once

#include <QByteArrayView>
#include <QJsonValue>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace quillmere::styles {

struct JsonMember;

// A JSON value as the item reader walks it. Items are read once, member by member, so a plain
// tree read in one pass over the bytes serves better than a document built for editing.
struct JsonValue {
    enum Kind : std::uint8_t { Missing, Null, Bool, Number, String, Array, Object };
    Kind kind = Missing;
    bool boolean = false;
    double number = 0;
    QString text;
    std::vector<JsonValue> elements;  // an array's
    std::vector<JsonMember> members;  // an object's, in the order written

    bool isString() const { return kind == String; }
    bool isNumber() const { return kind == Number; }
    bool isArray() const { return kind == Array; }
    bool isObject() const { return kind == Object; }
    // An object's member; a missing value when there is none. A key written twice counts as
    // its last value.
    const JsonValue& value(QStringView key) const;
    bool isTrue() const { return kind == Bool && boolean; }
    // A number without a fraction that fits an int, else 0.
    int toInt() const;
};

struct JsonMember {
    QString key;
    JsonValue value;
};

struct JsonParse {
    JsonValue value;
    QString error;  // empty when the bytes are one JSON value
    qsizetype offset = 0;  // where the error was found
};

// Arrays and objects deeper than this are refused: no item needs more than five levels.
inline constexpr int kMaxJsonDepth = 512;

// One JSON value; a document that is an array hands each element to `element` as soon as it
// is read and forgets it, and comes back as an empty array: a long list never stands whole.
JsonParse parseJsonElements(QByteArrayView json,
                            const std::function<void(const JsonValue&)>& element);
JsonValue fromQJson(const QJsonValue& value);

}  // namespace quillmere::styles
