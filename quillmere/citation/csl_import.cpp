/*
 * Takes in a CSL-JSON item in two steps: kindForItem() chooses the kind, then fillSlot() fills a
 * slot of that kind. Both walk the same variable tables, one to count what a kind would keep, the
 * other to store it. Absent and null variables count for nothing and leave their fields untouched.
 */
#include "csl_import.h"

#include "csl_date.h"
#include "csl_mapping.h"
#include "csl_name.h"

#include "quillmere/document/source_slot.h"

#include <QJsonArray>
#include <QLocale>

namespace quillmere {
namespace {

bool keeps(const CslVariable& variable, const QJsonObject& item)
{
    const QJsonValue value = item.value(variable.variable);
    // A fixed mark has to match by value, as its presence alone says nothing about the kind.
    if (variable.shape == CslShape::Fixed)
        return value.toString().compare(variable.constant, Qt::CaseInsensitive) == 0;
    return !value.isUndefined() && !value.isNull();
}

// A text variable may come as a string or, for volumes, issues and pages, as a number.
QString textOf(const QJsonValue& value)
{
    // toString() gives an empty text for a JSON number, so numbers are written out here, in their
    // shortest form: 12 becomes "12".
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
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
    // A limit of 0 stands for a kind without a state field; such a place is stored whole.
    const int stateLimit = variable.second ? fieldDef(*variable.second).limit : 0;
    const qsizetype comma = place.lastIndexOf(QStringLiteral(", "));
    const QString state = comma < 0 ? QString() : place.mid(comma + 2);
    // In "Chicago, IL" the comma is at 7, so the state is "IL" and the city the first 7
    // characters. With a limit of 2, "Paris, France" would stay whole as the city, and the state
    // field would not be written.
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
    // The box is set either way, so a single page such as "12" clears a tick left in the slot.
    if (variable.second)
        slot.setCheckState(*variable.second, several ? 1 : 0);
}

std::optional<QString> fillVariable(const CslVariable& variable, const QJsonValue& value,
                                    SourceSlot& slot)
{
    switch (variable.shape) {
    case CslShape::Text:
        setField(slot, variable.first, textOf(value));
        break;
    case CslShape::Pages:
        setPages(slot, variable, textOf(value));
        break;
    case CslShape::Place:
        setPlace(slot, variable, textOf(value));
        break;
    case CslShape::Name: {
        const QJsonArray names = value.toArray();
        // An empty array, or a value that is no array, yields an empty object here rather than a
        // failure.
        const NameFields name = nameFields(names.at(0).toObject());
        setField(slot, variable.first, name.family);
        setField(slot, variable.second, name.given);
        // The note names the count and the variable, as in "only the first of 3 author names is
        // kept".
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
    // Nothing to store: the mark has done its work in choosing the kind.
    case CslShape::Fixed:
        break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<SourceKind> kindForItem(const QJsonObject& item)
{
    const QStringView type = canonicalCslType(item.value(QStringLiteral("type")).toString());
    std::optional<SourceKind> best;
    // Starts below zero so that a kind of the right type is chosen even when it keeps none of the
    // variables.
    qsizetype bestScore = -1;
    for (const CslKind& kind : cslKinds()) {
        if (kind.type != type)
            continue;
        const auto score = std::count_if(kind.variables.begin(), kind.variables.end(),
                                         [&](const CslVariable& v) { return keeps(v, item); });
        // Strictly greater, so the earlier kind wins a tie: scores of 4, 6 and 6 choose the
        // second.
        if (score > bestScore) {
            best = kind.kind;
            bestScore = score;
        }
    }
    return best;
}

QStringList fillSlot(const QJsonObject& item, SourceSlot& slot)
{
    QStringList notes;
    for (const CslVariable& variable : cslKind(slot.kind()).variables) {
        const QJsonValue value = item.value(variable.variable);
        if (value.isUndefined() || value.isNull())
            continue;
        if (const auto note = fillVariable(variable, value, slot))
            notes.append(*note);
    }
    return notes;
}

}  // namespace quillmere
