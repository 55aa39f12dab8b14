#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace quillmere {

class BibliographyDocument;

// What the list of sources shows of one source.
struct SourceRow {
    int position = 0;  // in the document, from 0
    QString type;  // "Journal article"
    QString author;  // the first author, "Miller, Anna", or an institution
    QString year;
    QString title;

    friend bool operator==(const SourceRow&, const SourceRow&) = default;
};

// Every source of `document` in list order.
std::vector<SourceRow> sourceRows(const BibliographyDocument& document);

// What typing narrows the list by: the words typed, each of which a row must hold somewhere,
// ignoring case and accents ("garcia" finds "García").
class RowFilter {
public:
    explicit RowFilter(const QString& typed);

    bool isEmpty() const { return m_words.isEmpty(); }
    // Whether `folded`, a row's folded text (see foldedText), holds every word.
    bool matches(const QString& folded) const;
    // A row's texts as the filter compares them, made once a row.
    static QString foldedText(const SourceRow& row);

private:
    QStringList m_words;
};

}  // namespace quillmere
