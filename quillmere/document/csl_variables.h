#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// The vocabulary of a whole reference: every CSL item type and variable, each with the plain
// words a reference manager's user reads for it ("Journal article", "DOI", "Series editor").
namespace quillmere {

enum class CslValue {
    Text,  // a string
    Number,  // a string or a number that reads as one ("12", "3rd", 4)
    Name,  // a list of names
    Date,  // a date object
};

struct CslVariableDef {
    QStringView name;  // as CSL-JSON writes it
    CslValue value;
    QStringView label;  // "Container title"
    QStringView plural = {};  // names only: "editors", for "2 more editors"
};

struct CslTypeDef {
    QStringView name;  // "article-journal"
    QStringView label;  // "Journal article"
};

// Every variable, names first in the order a reference manager lists contributors, then dates,
// then the rest by label.
std::span<const CslVariableDef> cslVariables();
// Every item type, by label.
std::span<const CslTypeDef> cslTypes();

// The variable or type of this name; nothing for one CSL does not have.
const CslVariableDef* findCslVariable(QStringView name);
const CslTypeDef* findCslType(QStringView name);

// The label of a variable, or its own name for one CSL does not have.
QStringView variableLabel(QStringView name);
// The plain name of a type, or its own name for one CSL does not have.
QStringView typeLabel(QStringView name);

// A text variable's value, which for volumes, issues, pages and the like may come as a number:
// a number as the shortest text that reads back as it ("12", "2.5"), a string as it stands.
QString variableText(const QJsonValue& value);

}  // namespace quillmere
