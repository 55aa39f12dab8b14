#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// libbibutils' own record: MODS-style tagged fields at three levels, with no C types, so that
// the mapping to CSL-JSON is plain Qt and is tested without the library.
namespace quillmere::interchange {

enum class Level : int {
    Main = 0,  // the work itself: an article, a chapter, a book
    Host = 1,  // what contains it: the journal, the edited book, the proceedings
    Series = 2,  // the series the host belongs to
};

struct TaggedField {
    QString tag;  // "TITLE", "AUTHOR", "PARTDATE:YEAR", "GENRE:MARC"...
    QString value;  // UTF-8 text as the library holds it
    Level level = Level::Main;

    friend bool operator==(const TaggedField&, const TaggedField&) = default;
};

class TaggedRecord {
public:
    void add(QStringView tag, const QString& value, Level level = Level::Main);

    // The first value of `tag` at `level`; empty when there is none.
    QString value(QStringView tag, Level level) const;
    // The first value of `tag` at the lowest level that has one.
    QString value(QStringView tag) const;
    // Every value of `tag` at `level`, in order.
    QStringList values(QStringView tag, Level level) const;
    bool has(QStringView tag, QStringView value, Level level) const;

    const QList<TaggedField>& fields() const { return m_fields; }
    bool isEmpty() const { return m_fields.isEmpty(); }

private:
    QList<TaggedField> m_fields;
};

}  // namespace quillmere::interchange
