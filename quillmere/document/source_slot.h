#pragma once

#include "source_catalogue.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace quillmere {

// A text cut to `limit` characters (0: no limit), never splitting a surrogate pair.
QString cutToLimit(const QString& value, int limit);

// A text field looked up in the catalogue once, so that reading or setting it in each of its
// kind's slots asks the catalogue nothing more: a save reads and a load sets one field in
// fifteen slots in a row.
class KnownTextField {
public:
    // Nothing for a check box or an index outside the kind. Inline: a result handed back
    // from a call would go through memory.
    static constexpr std::optional<KnownTextField> of(FieldRef field)
    {
        const std::span<const FieldDef> fields = kindDef(field.kind).fields;
        if (field.index < 0 || field.index >= int(fields.size())
            || fields[std::size_t(field.index)].isCheckBox())
            return std::nullopt;
        return KnownTextField(field, fields[std::size_t(field.index)].limit);
    }

    FieldRef field() const { return m_field; }

private:
    constexpr KnownTextField(FieldRef field, int limit)
        : m_field(field)
        , m_limit(limit)
    {
    }

    FieldRef m_field;
    int m_limit;
    friend class SourceSlot;
};

// The field values of one source: a text per text box, a state per check box
// (0 clear, 1 ticked, 2 greyed), and the whole reference they are a view of. Every setter
// keeps the catalogue's limits, whoever calls it. A source read from a bibliography of a
// reference manager holds its whole CSL item: every author, every variable, as read; its
// fields show what of it their kind has a place for, and an edit of a field changes the part of
// the item that field shows. A source a structure file gave holds its fields alone, and its
// item is the one they make.
class SourceSlot {
public:
    explicit SourceSlot(SourceKind kind);

    SourceKind kind() const { return m_kind; }
    const KindDef& def() const { return kindDef(m_kind); }

    // A field of this slot's kind by its index; a field of another kind, an index outside the
    // kind, or the wrong input type reads as empty (or 0) and is not set. A text is handed
    // out as it is stored, so that a save reads every field without touching its string.
    const QString& text(int index) const { return isText(index) ? m_texts.at(index) : noText(); }
    const QString& text(FieldRef field) const
    {
        return isOwn(field) ? text(field.index) : noText();
    }
    const QString& text(const KnownTextField& field) const
    {
        return isOwn(field.m_field) ? m_texts.at(field.m_field.index) : noText();
    }
    // Sets a text field, cut to the field's limit. A value equal to the stored one leaves the
    // stored string alone: a reload of the same file then copies and frees nothing.
    void setText(int index, const QString& value);
    void setText(FieldRef field, const QString& value);
    void setText(const KnownTextField& field, const QString& value)
    {
        if (isOwn(field.m_field))
            editText(field.m_field.index, field.m_limit, value);
    }

    int checkState(int index) const;
    int checkState(FieldRef field) const { return isOwn(field) ? checkState(field.index) : 0; }
    // Sets a check box to 0, 1 or 2; any other value, or a text field, is refused.
    bool setCheckState(int index, int state);
    bool setCheckState(FieldRef field, int state);

    // The whole reference: the item as read, with the user's edits of its fields, or the item
    // the fields make. It carries no id of its own unless it came with one.
    QJsonObject item() const;
    // Whether the source holds an item beyond its fields.
    bool holdsWholeItem() const { return m_whole.has_value(); }
    // Makes the source this item; its fields show it as their kind's frame does.
    void setItem(const QJsonObject& item);
    // Keeps the fields alone, as a structure file holds a source.
    void forgetItem() { m_whole.reset(); }

    friend bool operator==(const SourceSlot&, const SourceSlot&) = default;

private:
    static const QString& noText();
    bool isOwn(FieldRef field) const { return field.kind == m_kind; }
    bool isText(int index) const
    {
        return index >= 0 && index < m_texts.size()
               && !def().fields[std::size_t(index)].isCheckBox();
    }
    bool isCheck(int index) const;
    // Equal strings, answered without reading their characters when they share their buffer.
    static bool sameText(const QString& a, const QString& b)
    {
        return (a.data_ptr().data() == b.data_ptr().data() && a.size() == b.size()) || a == b;
    }
    void storeText(int index, int limit, const QString& value)
    {
        if (limit > 0 && value.size() > limit)
            m_texts[index] = cutToLimit(value, limit);
        else if (!sameText(m_texts.at(index), value))
            m_texts[index] = value;
    }
    void editText(int index, int limit, const QString& value)
    {
        storeText(index, limit, value);
        if (m_whole)
            followEdit(index);
    }
    // The whole item takes up the edit of field `index`.
    void followEdit(int index);

    SourceKind m_kind;
    QList<QString> m_texts;
    QList<int> m_checks;
    std::optional<QJsonObject> m_whole;
};

}  // namespace quillmere
