/*
 * Turns the document's CSL items into plain rows for the source list, and typed text into a filter
 * over them. Row texts and typed words go through the same fold, so comparing them is a simple
 * substring search.
 */
#include "source_rows.h"

#include "quillmere/document/bibliography_document.h"
#include "quillmere/document/csl_variables.h"

#include <QJsonArray>
#include <QJsonObject>

namespace quillmere {
namespace {

// Reads a value stored as either a number or a string; a missing key or another type gives an
// empty text.
QString text(const QJsonObject& object, QStringView key)
{
    const QJsonValue value = object.value(key);
    return value.isDouble() ? QString::number(value.toDouble()) : value.toString();
}

// The first of the authors, or of the editors where a source has none.
QString firstAuthor(const QJsonObject& item)
{
    QJsonArray names = item.value(u"author").toArray();
    if (names.isEmpty())
        names = item.value(u"editor").toArray();
    // If both lists are empty, at(0) is undefined and turns into an empty object, so the result is
    // an empty text.
    const QJsonObject name = names.at(0).toObject();
    const QString literal = text(name, u"literal");
    if (!literal.isEmpty())
        return literal;
    // Empty parts are removed at both levels: "van", "Gogh" and "Vincent" give "van Gogh,
    // Vincent", and a family name alone gets no comma.
    QStringList family{text(name, u"non-dropping-particle"), text(name, u"family")};
    family.removeAll(QString());
    QStringList parts{family.join(u' '), text(name, u"given")};
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

QString year(const QJsonObject& item)
{
    const QJsonObject issued = item.value(u"issued").toObject();
    // Takes the year from [[1999, 5]]; a missing level gives an undefined value, which falls
    // through to the literal date.
    const QJsonValue first = issued.value(u"date-parts").toArray().at(0).toArray().at(0);
    if (first.isDouble())
        return QString::number(first.toInt());
    if (first.isString())
        return first.toString();
    return text(issued, u"literal");
}

// Lower case without accents: "García" reads "garcia".
QString fold(const QString& text)
{
    // Decomposing comes first, since only then is an accent a character of its own that can be
    // removed.
    QString folded = text.normalized(QString::NormalizationForm_D).toCaseFolded();
    folded.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return folded;
}

}  // namespace

std::vector<SourceRow> sourceRows(const BibliographyDocument& document)
{
    std::vector<SourceRow> rows;
    rows.reserve(std::size_t(std::max(0, document.count())));
    for (int position = 0; position < document.count(); ++position) {
        const std::optional<SlotRef> source = document.sourceAt(position);
        // Positions without a source are skipped, so a row's index can be lower than its position;
        // the rows still ascend by position, as SourceListModel::rowOf needs.
        if (!source)
            continue;
        const QJsonObject item = document.slot(*source).item();
        rows.push_back({position, typeLabel(item.value(u"type").toString()).toString(),
                        firstAuthor(item), year(item), text(item, u"title")});
    }
    return rows;
}

RowFilter::RowFilter(const QString& typed)
    : m_words(fold(typed).simplified().split(u' ', Qt::SkipEmptyParts))
{
}

// The words may stand in any order and in different fields, and a part of a word is enough: "12"
// finds source 112 as well as the year 2012. No words at all match every row.
bool RowFilter::matches(const QString& folded) const
{
    for (const QString& word : m_words) {
        if (!folded.contains(word))
            return false;
    }
    return true;
}

QString RowFilter::foldedText(const SourceRow& row)
{
    // Typed words hold no line break, so joining with one keeps a word from matching across the
    // end of one field and the start of the next.
    return fold(
        QStringList{QString::number(row.position + 1), row.type, row.author, row.year, row.title}
            .join(u'\n'));
}

}  // namespace quillmere
