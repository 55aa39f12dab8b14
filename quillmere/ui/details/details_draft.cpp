/*
 * Holds a source's JSON item while it is edited, split into contributor rows and text fields. The
 * constructor fills both from the item, the setters change only them, and item() lays the result
 * over a copy of the original, so that whatever has no row or box is carried through unchanged.
 * problem() reports conflicts that the setters let in. Setters given a row or index out of range
 * do nothing.
 */
#include "details_draft.h"

#include "quillmere/document/csl_name.h"
#include "quillmere/document/csl_variables.h"
#include "quillmere/document/typed_date.h"

#include <QJsonArray>

#include <algorithm>

namespace quillmere {
namespace {

const QString kId = QStringLiteral("id");
const QString kType = QStringLiteral("type");
const QString kLiteral = QStringLiteral("literal");

// The boxes every source shows, in the order a reference manager lists them; "id" is the key
// a paper cites the source by.
constexpr QStringView kShownFields[] = {
    u"title",     u"container-title",
    u"volume",    u"issue",
    u"page",      u"edition",
    u"publisher", u"publisher-place",
    u"number",    u"genre",
    u"issued",    u"accessed",
    u"DOI",       u"ISBN",
    u"ISSN",      u"URL",
    u"id",        u"note",
};

// Variables that belong to a citation or are worked out for it, not to the source, and the
// citation key, which is the id's box.
constexpr QStringView kNotOffered[] = {u"citation-key", u"locator", u"year-suffix"};

// Whether the value is of a shape the box can show and give back; a value of any other shape
// is left as it is, without a box.
bool fitsBox(const QJsonValue& value, bool isDate)
{
    // Undefined means the item lacks the variable, which gives an empty box. A number fits only a
    // box that is not a date's, and an object only a date's; null, lists and booleans fit neither.
    return value.isUndefined() || value.isString()
           || (isDate ? value.isObject() : value.isDouble());
}

// A list of names the table can show: name objects only.
bool fitsTable(const QJsonValue& value)
{
    if (!value.isArray())
        return false;
    const QJsonArray names = value.toArray();
    return std::all_of(names.begin(), names.end(),
                       [](const QJsonValue& n) { return n.isObject(); });
}

Contributor contributorOf(const QString& role, const QJsonObject& name)
{
    // The name object is kept in the row, so that nameOf() can edit it rather than build a new one
    // from the boxes.
    Contributor row{role, {}, {}, {}, name};
    if (name.contains(kLiteral)) {
        row.institution = name.value(kLiteral).toString();
    } else {
        const NameFields fields = nameFields(name);
        row.family = fields.family;
        row.given = fields.given;
    }
    return row;
}

QJsonObject nameOf(const Contributor& row)
{
    // The original object is passed on only while the name stays of the same kind. A person turned
    // institution, or the reverse, starts from a fresh object, so that no "literal" is left beside
    // a family name. If both kinds are filled in, the institution wins here; problem() reports
    // that case.
    const bool wasInstitution = row.original.contains(kLiteral);
    if (!row.institution.isEmpty()) {
        return wasInstitution ? editedName(row.original, {row.institution, {}})
                              : QJsonObject{{kLiteral, row.institution}};
    }
    return editedName(wasInstitution ? QJsonObject() : row.original, {row.family, row.given});
}

bool isOffered(QStringView variable)
{
    return std::find(std::begin(kNotOffered), std::end(kNotOffered), variable)
           == std::end(kNotOffered);
}

bool isNameVariable(const QString& variable)
{
    const CslVariableDef* def = findCslVariable(variable);
    return def && def->value == CslValue::Name;
}

// The member of a row that holds `part`, for reading and for writing alike.
template <typename Row>
auto& partOf(Row& row, NamePart part)
{
    // Row is deduced as const from part() and as non-const from setNamePart(), and the returned
    // reference follows it. Institution leaves the switch for the last return, so every path
    // returns a member.
    switch (part) {
    case NamePart::Family:
        return row.family;
    case NamePart::Given:
        return row.given;
    case NamePart::Institution:
        break;
    }
    return row.institution;
}

}  // namespace

QString Contributor::part(NamePart which) const { return partOf(*this, which); }

DetailsDraft::DetailsDraft(QJsonObject item)
    : m_item(std::move(item))
    , m_type(m_item.value(kType).toString())
{
    for (const CslVariableDef& def : cslVariables()) {
        const QJsonValue names = m_item.value(def.name);
        // A list the table cannot show is not noted in m_roles either, so item() does not take its
        // missing rows for a removal.
        if (def.value != CslValue::Name || !fitsTable(names))
            continue;
        m_roles << def.name.toString();
        for (const QJsonValue& name : names.toArray())
            m_contributors.push_back(contributorOf(def.name.toString(), name.toObject()));
    }
    for (QStringView variable : kShownFields)
        addFieldOf(variable.toString());
    // The item's other variables follow the standard boxes. Those already shown come up again
    // here, and addFieldOf() passes over them.
    for (const CslVariableDef& def : cslVariables()) {
        if (def.value != CslValue::Name && m_item.contains(def.name))
            addFieldOf(def.name.toString());
    }
}

void DetailsDraft::addFieldOf(const QString& variable)
{
    if (fieldIndex(variable) || !isOffered(variable))
        return;
    const CslVariableDef* def = findCslVariable(variable);
    const bool isDate = def && def->value == CslValue::Date;
    const QJsonValue value = m_item.value(variable);
    if (!fitsBox(value, isDate))
        return;
    const QString text = isDate && value.isObject() ? typedDateText(value) : variableText(value);
    const QString label =
        variable == kId ? QStringLiteral("Citation key") : variableLabel(variable).toString();
    // The text is stored twice: setFieldText() changes one copy, and the other stays as first
    // shown, which is how item() tells an edited box from an untouched one.
    m_fields.push_back({variable, label, isDate, text, text});
}

void DetailsDraft::setNamePart(int row, NamePart part, const QString& text)
{
    if (row < 0 || row >= int(m_contributors.size()))
        return;
    partOf(m_contributors[std::size_t(row)], part) = text;
}

void DetailsDraft::setRole(int row, const QString& role)
{
    // A role that is not a known name variable is ignored and the row keeps the one it had.
    if (row >= 0 && row < int(m_contributors.size()) && isNameVariable(role))
        m_contributors[std::size_t(row)].role = role;
}

int DetailsDraft::addContributor()
{
    m_contributors.push_back({QStringLiteral("author"), {}, {}, {}});
    return int(m_contributors.size()) - 1;
}

void DetailsDraft::removeContributor(int row)
{
    if (row >= 0 && row < int(m_contributors.size()))
        m_contributors.erase(m_contributors.begin() + row);
}

std::optional<int> DetailsDraft::moveContributor(int row, int by)
{
    const int to = row + by;
    const int count = int(m_contributors.size());
    // With three rows, moving row 2 by +1 gives 3 and is refused, as is any move from row -1.
    if (row < 0 || row >= count || to < 0 || to >= count)
        return std::nullopt;
    std::swap(m_contributors[std::size_t(row)], m_contributors[std::size_t(to)]);
    return to;
}

std::optional<int> DetailsDraft::fieldIndex(QStringView variable) const
{
    const auto found = std::find_if(m_fields.begin(), m_fields.end(),
                                    [&](const DetailField& f) { return f.variable == variable; });
    return found == m_fields.end() ? std::nullopt : std::optional(int(found - m_fields.begin()));
}

void DetailsDraft::setFieldText(int index, const QString& text)
{
    if (index >= 0 && index < int(m_fields.size()))
        m_fields[std::size_t(index)].text = text;
}

QStringList DetailsDraft::addableFields() const
{
    QStringList result;
    for (const CslVariableDef& def : cslVariables()) {
        // A variable the item has but no box can show is left out too. For those that remain the
        // value is undefined, which fits any box.
        if (def.value != CslValue::Name && !m_item.contains(def.name) && isOffered(def.name)
            && !fieldIndex(def.name))
            result << def.name.toString();
    }
    return result;
}

std::optional<int> DetailsDraft::addField(const QString& variable)
{
    if (!addableFields().contains(variable))
        return std::nullopt;
    addFieldOf(variable);
    // addFieldOf() may add nothing, but each of its reasons to refuse is ruled out by
    // addableFields(), so the last field is the new one.
    return int(m_fields.size()) - 1;
}

std::optional<QString> DetailsDraft::problem(const QSet<QString>& takenKeys) const
{
    for (std::size_t row = 0; row < m_contributors.size(); ++row) {
        const Contributor& c = m_contributors[row];
        if (!c.institution.isEmpty() && (!c.family.isEmpty() || !c.given.isEmpty())) {
            return QStringLiteral("Contributor %1 has a person's name and an institution's: keep "
                                  "one of them.")
                .arg(row + 1);
        }
    }
    for (const DetailField& field : m_fields) {
        const QString key = field.text.trimmed();
        // Only an edited key is checked, so a source whose key was left alone is not reported. The
        // key is compared trimmed, as item() stores it.
        if (field.variable == kId && field.text != field.shown && takenKeys.contains(key))
            return QStringLiteral("Another source has the citation key \u201c%1\u201d already.")
                .arg(key);
    }
    return std::nullopt;
}

QJsonObject DetailsDraft::item() const
{
    QJsonObject item = m_item;
    if (!m_type.isEmpty())
        item.insert(kType, m_type);

    // Starts with the roles the item had, so that one left without rows is removed below. If the
    // only author is made an editor, "author" is dropped and "editor" written. Rows of one role
    // are gathered in table order, whatever rows of other roles stand between them.
    QStringList roles = m_roles;
    QHash<QString, QJsonArray> names;
    for (const Contributor& row : m_contributors) {
        if (row.isEmpty())
            continue;
        names[row.role].append(nameOf(row));
        if (!roles.contains(row.role))
            roles << row.role;
    }
    for (const QString& role : roles) {
        if (names.contains(role))
            item.insert(role, names.value(role));
        else
            item.remove(role);
    }

    for (const DetailField& field : m_fields) {
        // An untouched box keeps the original value with its JSON type: a volume stored as the
        // number 12 stays a number, while one edited to 13 is written as the string "13".
        if (field.text == field.shown)
            continue;
        const QString text = field.text.trimmed();
        if (text.isEmpty())
            item.remove(field.variable);
        else if (field.isDate)
            item.insert(field.variable, *readTypedDate(text));
        else
            item.insert(field.variable, text);
    }
    return item;
}

}  // namespace quillmere
