#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <variant>

namespace quillmere {

// One element of the staging array and the content of one record of a structure file:
// nothing at all, a signed 16-bit integer, or a text.
class StructureValue {
public:
    enum class Type { Empty, Integer, Text };

    StructureValue() = default;
    static StructureValue integer(qint16 value) { return StructureValue(Storage(value)); }
    static StructureValue text(QString value) { return StructureValue(Storage(std::move(value))); }

    // The same as assigning integer(value) or text(value), without the temporary: a save sets
    // every element again, and one of the same type is then simply overwritten.
    void setInteger(qint16 value) { m_value = value; }
    void setText(QString value) { m_value = std::move(value); }

    Type type() const { return static_cast<Type>(m_value.index()); }
    bool isEmpty() const { return type() == Type::Empty; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isText() const { return type() == Type::Text; }

    // The stored integer, 0 unless the value is one.
    qint16 integerValue() const
    {
        const qint16* value = std::get_if<qint16>(&m_value);
        return value ? *value : qint16(0);
    }
    // The stored text, empty unless the value is one. Inline: a load asks it of every text.
    const QString& textValue() const
    {
        const QString* value = std::get_if<QString>(&m_value);
        return value ? *value : noText();
    }
    // The same without a copy, valid as long as the value is.
    QStringView textView() const
    {
        const QString* value = std::get_if<QString>(&m_value);
        return value ? QStringView(*value) : QStringView();
    }

    friend bool operator==(const StructureValue&, const StructureValue&) = default;

private:
    static const QString& noText();
    using Storage = std::variant<std::monostate, qint16, QString>;
    explicit StructureValue(Storage value)
        : m_value(std::move(value))
    {
    }

    Storage m_value;
};

}  // namespace quillmere
