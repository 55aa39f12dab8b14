#pragma once

#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The Source Details dialog's working copy of one whole reference: its type, its contributors
// in the order the user gives them and its further variables as texts, each as its box shows
// it. The dialog's widgets are a view of it; item() is the reference it makes, in which whatever
// the user left as it was shown stays exactly as the reference held it, and whatever the dialog
// does not show (an unknown variable, a value of an odd shape) is never touched.
namespace quillmere {

enum class NamePart { Family, Given, Institution };

// One row of the contributors' table: a person (family and given names) or an institution.
struct Contributor {
    QString role;  // the CSL name variable: "author"
    QString family;
    QString given;
    QString institution;
    QJsonObject original = {};  // the name as the reference holds it; empty for a new row

    bool isEmpty() const { return family.isEmpty() && given.isEmpty() && institution.isEmpty(); }
    QString part(NamePart part) const;
};

// One further variable as its box shows it.
struct DetailField {
    QString variable;  // the CSL variable, or "id" for the citation key
    QString label;  // "Container title"
    bool isDate = false;
    QString text;
    QString shown;  // the text it was shown with at first
};

class DetailsDraft {
public:
    explicit DetailsDraft(QJsonObject item);

    const QString& type() const { return m_type; }
    void setType(const QString& type) { m_type = type; }

    const std::vector<Contributor>& contributors() const { return m_contributors; }
    void setNamePart(int row, NamePart part, const QString& text);
    void setRole(int row, const QString& role);
    // A new person, an author, at the end; its row.
    int addContributor();
    void removeContributor(int row);
    // Moves a row up (-1) or down (+1) among all rows; the row it lands on, or nothing when it
    // cannot go that way.
    std::optional<int> moveContributor(int row, int by);

    const std::vector<DetailField>& fields() const { return m_fields; }
    // The index of the box of `variable`; nothing when it has none.
    std::optional<int> fieldIndex(QStringView variable) const;
    void setFieldText(int index, const QString& text);
    // The variables addField() takes: those with no box yet that the reference holds no value
    // of, not even one of a shape no box shows.
    QStringList addableFields() const;
    // A box for `variable` at the end, and its index; nothing for a variable addableFields()
    // does not list.
    std::optional<int> addField(const QString& variable);

    // What keeps the draft from being taken, said for the user: a contributor who is both a
    // person and an institution, a citation key another source has (`takenKeys`).
    std::optional<QString> problem(const QSet<QString>& takenKeys) const;
    // The reference the draft makes.
    QJsonObject item() const;

private:
    void addFieldOf(const QString& variable);

    QJsonObject m_item;
    QString m_type;
    std::vector<Contributor> m_contributors;
    QStringList m_roles;  // the name variables the table shows, for item() to rewrite
    std::vector<DetailField> m_fields;
};

}  // namespace quillmere
