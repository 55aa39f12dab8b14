/*
 * Fills a source's fields from the catalogue's initial values and guards writes to them by index,
 * kind and input type. Texts and check states sit in two lists of equal length, so one index
 * serves both and the field's definition. A text edit goes on into the whole item when there is
 * one.
 */
#include "source_slot.h"

#include "frame_view.h"

namespace quillmere {
namespace {

const QString kNoText;

}  // namespace

QString cutToLimit(const QString& value, int limit)
{
    if (limit <= 0 || value.size() <= limit)
        return value;
    // With a limit of 5, a fifth unit that opens a surrogate pair is left out too, and 4 are kept.
    qsizetype keep = limit;
    if (value.at(keep - 1).isHighSurrogate())
        --keep;
    return value.left(keep);
}

SourceSlot::SourceSlot(SourceKind kind)
    : m_kind(kind)
    , m_texts(qsizetype(kindDef(kind).fields.size()))
    , m_checks(qsizetype(kindDef(kind).fields.size()), 0)
{
    for (qsizetype i = 0; i < m_texts.size(); ++i)
        m_texts[i] = def().fields[std::size_t(i)].initial.toString();
}

bool SourceSlot::isCheck(int index) const
{
    return index >= 0 && index < m_checks.size() && def().fields[std::size_t(index)].isCheckBox();
}

const QString& SourceSlot::noText() { return kNoText; }

void SourceSlot::setText(int index, const QString& value)
{
    if (isText(index))
        editText(index, def().fields[std::size_t(index)].limit, value);
}

void SourceSlot::setText(FieldRef field, const QString& value)
{
    if (isOwn(field))
        setText(field.index, value);
}

int SourceSlot::checkState(int index) const { return isCheck(index) ? m_checks[index] : 0; }

bool SourceSlot::setCheckState(int index, int state)
{
    if (!isCheck(index) || state < 0 || state > 2)
        return false;
    m_checks[index] = state;
    return true;
}

// Needs m_whole to hold an item; editText checks that before it calls.
void SourceSlot::followEdit(int index) { m_whole = withFieldEdit(*m_whole, *this, index); }

QJsonObject SourceSlot::item() const { return m_whole ? *m_whole : frameItem(*this); }

void SourceSlot::setItem(const QJsonObject& item)
{
    // A fresh slot starts from the kind's initial values, so no text of the former item can
    // remain.
    SourceSlot view(m_kind);
    fillSlot(item, view);
    m_texts = std::move(view.m_texts);
    m_checks = std::move(view.m_checks);
    m_whole = item;
}

bool SourceSlot::setCheckState(FieldRef field, int state)
{
    return isOwn(field) && setCheckState(field.index, state);
}

}  // namespace quillmere
