#include "frame_view.h"

#include "csl_date.h"
#include "csl_mapping.h"
#include "csl_name.h"
#include "csl_variables.h"

#include "quillmere/document/source_slot.h"

#include <QJsonArray>

namespace quillmere {
namespace {

const QString kUrl = QStringLiteral("URL");

bool holds(const QJsonObject& item, const QString& key)
{
    const QJsonValue value = item.value(key);
    return !value.isUndefined() && !value.isNull();
}

// The item's key a variable of the table shows: the DOI where the item has one, else its URL,
// for the field that shows either; the variable's own for every other.
QString shownKey(const CslVariable& variable, const QJsonObject& item)
{
    const QString key = variable.variable.toString();
    return variable.shape == CslShape::DoiOrUrl && !holds(item, key) ? kUrl : key;
}

bool keeps(const CslVariable& variable, const QJsonObject& item)
{
    const QJsonValue value = item.value(variable.variable);
    if (variable.shape == CslShape::Fixed)
        return value.toString().compare(variable.constant, Qt::CaseInsensitive) == 0;
    return holds(item, shownKey(variable, item));
}

// Whether a text typed into the DOI-or-URL field is a DOI: "10.1000/xyz", "doi:10.1000/xyz"
// or a doi.org address.
bool isDoi(const QString& text)
{
    for (const QStringView lead : {u"doi:", u"https://doi.org/", u"http://doi.org/", u""}) {
        if (text.startsWith(lead, Qt::CaseInsensitive)
            && QStringView(text).mid(lead.size()).startsWith(u"10."))
            return true;
    }
    return false;
}

void setField(SourceSlot& slot, std::optional<FieldRef> field, const QString& text)
{
    if (field)
        slot.setText(*field, text);
}

// "Chicago, IL" into city and state where the part after the last comma fits the state
// field; the whole text is the city otherwise.
void setPlace(SourceSlot& slot, const CslVariable& variable, const QString& place)
{
    const int stateLimit = variable.second ? fieldDef(*variable.second).limit : 0;
    const qsizetype comma = place.lastIndexOf(QStringLiteral(", "));
    const QString state = comma < 0 ? QString() : place.mid(comma + 2);
    if (!variable.second || state.isEmpty() || state.size() > stateLimit) {
        setField(slot, variable.first, place);
        return;
    }
    setField(slot, variable.first, place.left(comma));
    setField(slot, variable.second, state);
}

// A page range or a list of pages ticks "More Than One Page".
void setPages(SourceSlot& slot, const CslVariable& variable, const QString& pages)
{
    setField(slot, variable.first, pages);
    static const QString kMarks = QStringLiteral("-,&\u2013\u2014");
    const bool several =
        std::any_of(pages.begin(), pages.end(), [](QChar c) { return kMarks.contains(c); });
    if (variable.second)
        slot.setCheckState(*variable.second, several ? 1 : 0);
}

std::optional<QString> fillVariable(const CslVariable& variable, const QJsonValue& value,
                                    SourceSlot& slot)
{
    switch (variable.shape) {
    case CslShape::Text:
        setField(slot, variable.first, variableText(value));
        break;
    case CslShape::Pages:
        setPages(slot, variable, variableText(value));
        break;
    case CslShape::Place:
        setPlace(slot, variable, variableText(value));
        break;
    case CslShape::Name: {
        const QJsonArray names = value.toArray();
        const NameFields name = nameFields(names.at(0).toObject());
        setField(slot, variable.first, name.family);
        setField(slot, variable.second, name.given);
        if (names.size() > 1)
            return QStringLiteral("only the first of %1 %2 names is kept")
                .arg(names.size())
                .arg(variable.variable);
        break;
    }
    case CslShape::Date: {
        const DateFields date = dateFields(value);
        setField(slot, variable.first, date.year);
        setField(slot, variable.second, date.month);
        setField(slot, variable.third, date.day);
        break;
    }
    case CslShape::DoiOrUrl:
        setField(slot, variable.first, variableText(value));
        break;
    case CslShape::Fixed:
        break;
    }
    return std::nullopt;
}

// Among the kinds of CSL type `type`, the one that keeps most of the item's variables; on a tie
// the lower kind code.
std::optional<SourceKind> bestKindOfType(const QJsonObject& item, QStringView type)
{
    std::optional<SourceKind> best;
    qsizetype bestScore = -1;
    for (const CslKind& kind : cslKinds()) {
        if (kind.type != type)
            continue;
        const auto score = std::count_if(kind.variables.begin(), kind.variables.end(),
                                         [&](const CslVariable& v) { return keeps(v, item); });
        if (score > bestScore) {
            best = kind.kind;
            bestScore = score;
        }
    }
    return best;
}

QString fieldText(const SourceSlot& slot, std::optional<FieldRef> field)
{
    return field ? slot.text(*field) : QString();
}

// A field's text when it says something: not empty and not the text a new slot starts with.
QString filledText(const SourceSlot& slot, std::optional<FieldRef> field)
{
    const QString text = fieldText(slot, field);
    return field && text == fieldDef(*field).initial ? QString() : text;
}

// The value of `variable` that the frame's fields make; null when they make none.
QJsonValue variableValue(const CslVariable& variable, const SourceSlot& slot)
{
    switch (variable.shape) {
    case CslShape::Text:
    case CslShape::Pages: {
        const QString text = filledText(slot, variable.first);
        return text.isEmpty() ? QJsonValue() : QJsonValue(text);
    }
    case CslShape::Name: {
        const auto name =
            cslName({fieldText(slot, variable.first), fieldText(slot, variable.second)});
        return name ? QJsonValue(QJsonArray{*name}) : QJsonValue();
    }
    case CslShape::Date: {
        const auto date =
            cslDate({fieldText(slot, variable.first), fieldText(slot, variable.second),
                     fieldText(slot, variable.third)});
        return date ? QJsonValue(*date) : QJsonValue();
    }
    case CslShape::Place: {
        QStringList parts{filledText(slot, variable.first), filledText(slot, variable.second)};
        parts.removeAll(QString());
        return parts.isEmpty() ? QJsonValue() : QJsonValue(parts.join(QStringLiteral(", ")));
    }
    case CslShape::DoiOrUrl: {
        const QString text = filledText(slot, variable.first);
        return text.isEmpty() ? QJsonValue() : QJsonValue(text);
    }
    case CslShape::Fixed:
        return variable.constant.toString();
    }
    return {};
}

// The key the frame's value of `variable` goes under.
QString frameKey(const CslVariable& variable, const QJsonValue& value)
{
    if (variable.shape == CslShape::DoiOrUrl && !isDoi(value.toString()))
        return kUrl;
    return variable.variable.toString();
}

// The first name of a name list after an edit of its fields: the part that changed is taken
// from the frame, the rest of the name and every other name of the list stay.
QJsonValue editedNames(QJsonArray names, const CslVariable& variable, const SourceSlot& slot)
{
    const QString family = fieldText(slot, variable.first);
    const QString given = fieldText(slot, variable.second);
    if (family.isEmpty() && given.isEmpty()) {
        if (!names.isEmpty())
            names.removeFirst();
        return names.isEmpty() ? QJsonValue() : QJsonValue(names);
    }
    const int limit = variable.second ? fieldDef(*variable.second).limit : 0;
    const QJsonObject name = editedName(names.isEmpty() ? QJsonObject() : names.first().toObject(),
                                        {family, given}, limit);
    if (names.isEmpty())
        names.append(name);
    else
        names.replace(0, name);
    return names;
}

// A date after an edit of its fields: the parts the frame has fields for come from them, the
// parts it has none for (a book's month and day, a range's end, a season) stay.
QJsonValue editedDate(const QJsonObject& old, const QJsonObject& fromFrame,
                      const CslVariable& variable)
{
    const QString partsKey = QStringLiteral("date-parts");
    const QJsonArray oldParts = old.value(partsKey).toArray();
    if (!fromFrame.contains(partsKey) || oldParts.isEmpty())
        return fromFrame;
    const int framed = variable.third ? 3 : variable.second ? 2 : 1;
    QJsonArray start = fromFrame.value(partsKey).toArray().first().toArray();
    const QJsonArray oldStart = oldParts.first().toArray();
    if (start.size() == framed) {
        for (qsizetype i = framed; i < oldStart.size(); ++i)
            start.append(oldStart.at(i));
    }
    QJsonObject date = old;
    date.remove(QStringLiteral("literal"));
    date.remove(QStringLiteral("raw"));
    QJsonArray parts = oldParts;
    parts.replace(0, start);
    date.insert(partsKey, parts);
    return date;
}

}  // namespace

std::optional<SourceKind> kindForItem(const QJsonObject& item)
{
    // The item's own text outlives the view of it that canonicalCslType may hand back.
    const QString given = item.value(QStringLiteral("type")).toString();
    const QStringView type = canonicalCslType(given);
    return bestKindOfType(item, type);
}

SourceKind nearestKindForItem(const QJsonObject& item)
{
    return kindForItem(item).value_or(SourceKind::OtherType);
}

QStringList fillSlot(const QJsonObject& item, SourceSlot& slot)
{
    QStringList notes;
    for (const CslVariable& variable : cslKind(slot.kind()).variables) {
        const QJsonValue value = item.value(shownKey(variable, item));
        if (value.isUndefined() || value.isNull())
            continue;
        if (const auto note = fillVariable(variable, value, slot))
            notes.append(*note);
    }
    return notes;
}

QJsonObject frameItem(const SourceSlot& slot)
{
    const CslKind& kind = cslKind(slot.kind());
    QJsonObject item{{QStringLiteral("type"), kind.type.toString()}};
    for (const CslVariable& variable : kind.variables) {
        const QJsonValue value = variableValue(variable, slot);
        if (!value.isNull())
            item.insert(frameKey(variable, value), value);
    }
    return item;
}

QJsonObject withFieldEdit(QJsonObject whole, const SourceSlot& slot, int fieldIndex)
{
    const FieldRef field{slot.kind(), fieldIndex};
    for (const CslVariable& variable : cslKind(slot.kind()).variables) {
        if (variable.first != field && variable.second != field && variable.third != field)
            continue;
        const QString key = variable.variable.toString();
        const QJsonValue fromFrame = variableValue(variable, slot);
        if (variable.shape == CslShape::DoiOrUrl) {
            // What the field showed is replaced by what was typed, under the key it asks for.
            whole.remove(shownKey(variable, whole));
            if (!fromFrame.isNull())
                whole.insert(frameKey(variable, fromFrame), fromFrame);
            continue;
        }
        QJsonValue merged = fromFrame;
        if (variable.shape == CslShape::Name)
            merged = editedNames(whole.value(key).toArray(), variable, slot);
        else if (variable.shape == CslShape::Date && fromFrame.isObject())
            merged = editedDate(whole.value(key).toObject(), fromFrame.toObject(), variable);
        else if (variable.shape == CslShape::Pages && field == variable.second)
            continue;  // "More Than One Page" says nothing the page text does not
        if (merged.isNull() || merged.isUndefined())
            whole.remove(key);
        else
            whole.insert(key, merged);
    }
    return whole;
}

}  // namespace quillmere
