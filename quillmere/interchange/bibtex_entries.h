#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>
#include <utility>

// A BibTeX file cut where libbibutils' reader cuts it, so that each entry can be read alone with
// what it depends on: the @string abbreviations it uses and the entry its crossref field names.
namespace quillmere::interchange {

// One "@type{...}" or "@type(...)" as written, as far as reading needs it.
struct BibtexEntry {
    QByteArray type;  // lower case
    QByteArray key;  // a work's key; an abbreviation's name
    QList<QByteArray> words;  // the bare words past the key: field names and abbreviations
    // Each field's name in lower case and its value without the braces or quotes around it;
    // LaTeX and abbreviations as they stand.
    QList<std::pair<QByteArray, QByteArray>> fields;

    // The first value of the field; empty when there is none.
    QByteArray field(QByteArrayView name) const;
};

BibtexEntry parseBibtexEntry(QByteArrayView text);

class BibtexEntries {
public:
    // `text` must outlive this.
    explicit BibtexEntries(QByteArrayView text);

    // The works, in the file's order: neither @string, @comment nor @preamble.
    qsizetype size() const { return m_entries.size(); }
    // The entry after the definitions of the abbreviations it uses.
    QByteArray alone(qsizetype entry) const;
    // Its text in the file.
    QByteArrayView own(qsizetype entry) const;
    // The entry its crossref field names, where the file has it.
    std::optional<qsizetype> crossref(qsizetype entry) const { return m_entries[entry].crossref; }
    // The entry its crossref names, then the entry, after the definitions both use: the library
    // finds a crossref's entry before or after.
    QByteArray withCrossref(qsizetype entry) const;

private:
    struct Piece {
        qsizetype start = 0;
        qsizetype end = 0;
    };
    struct Definition {
        Piece piece;
        QList<qsizetype> uses;  // the definitions its text names
    };
    struct Entry {
        Piece piece;
        QList<qsizetype> definitions;  // what it names, and what those name, in the file's order
        std::optional<qsizetype> crossref;
    };

    void append(QByteArray& chunk, Piece piece) const;
    QByteArray assemble(const QList<qsizetype>& definitions,
                        std::initializer_list<Piece> pieces) const;
    QList<qsizetype> withUses(QList<qsizetype> definitions) const;

    QByteArrayView m_text;
    QList<Definition> m_definitions;
    QList<Entry> m_entries;
};

}  // namespace quillmere::interchange
