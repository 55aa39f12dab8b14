#include "source_slot.h"

namespace quillmere {

QString cutToLimit(const QString& value, int limit)
{
    if (limit <= 0 || value.size() <= limit)
        return value;
    qsizetype keep = limit;
    if (value.at(keep - 1).isHighSurrogate())
        --keep;
    return value.left(keep);
}

SourceSlot::SourceSlot(const KindSpec& kind)
    : m_kind(&kind)
    , m_texts(qsizetype(kind.fields.size()))
    , m_checks(qsizetype(kind.fields.size()), 0)
{
    for (qsizetype i = 0; i < m_texts.size(); ++i)
        m_texts[i] = kind.fields[i].initial.toString();
}

bool SourceSlot::isText(int index) const
{
    return index >= 0 && index < m_texts.size() && !m_kind->fields[index].isCheckBox();
}

bool SourceSlot::isCheck(int index) const
{
    return index >= 0 && index < m_checks.size() && m_kind->fields[index].isCheckBox();
}

QString SourceSlot::text(int index) const
{
    return isText(index) ? m_texts[index] : QString();
}

void SourceSlot::setText(int index, const QString& value)
{
    if (isText(index))
        m_texts[index] = cutToLimit(value, m_kind->fields[index].limit);
}

int SourceSlot::checkState(int index) const
{
    return isCheck(index) ? m_checks[index] : 0;
}

bool SourceSlot::setCheckState(int index, int state)
{
    if (!isCheck(index) || state < 0 || state > 2)
        return false;
    m_checks[index] = state;
    return true;
}

QString SourceSlot::text(QStringView controlName) const
{
    return text(m_kind->fieldIndex(controlName).value_or(-1));
}

void SourceSlot::setText(QStringView controlName, const QString& value)
{
    setText(m_kind->fieldIndex(controlName).value_or(-1), value);
}

int SourceSlot::checkState(QStringView controlName) const
{
    return checkState(m_kind->fieldIndex(controlName).value_or(-1));
}

bool SourceSlot::setCheckState(QStringView controlName, int state)
{
    return setCheckState(m_kind->fieldIndex(controlName).value_or(-1), state);
}

}  // namespace quillmere
