#pragma once

#include "source_catalogue.h"

#include <QList>
#include <QString>

namespace quillmere {

// The field values of one source: a text per text box, a state per check box
// (0 clear, 1 ticked, 2 greyed). Every setter keeps the catalogue's limits, whoever calls it.
class SourceSlot {
public:
    explicit SourceSlot(const KindSpec& kind);

    const KindSpec& kind() const { return *m_kind; }

    // Text of field `index`; empty for a check box or an index outside the kind.
    QString text(int index) const;
    // Sets a text field, cut to the field's limit. Ignored for check boxes and unknown indices.
    void setText(int index, const QString& value);

    // State of check box `index`; 0 for anything that is no check box.
    int checkState(int index) const;
    // Sets a check box to 0, 1 or 2; any other value, or a text field, is refused.
    bool setCheckState(int index, int state);

    // By control name (BookAL); unknown names read as empty and are not set.
    QString text(QStringView controlName) const;
    void setText(QStringView controlName, const QString& value);
    int checkState(QStringView controlName) const;
    bool setCheckState(QStringView controlName, int state);

private:
    bool isText(int index) const;
    bool isCheck(int index) const;

    const KindSpec* m_kind;
    QList<QString> m_texts;
    QList<int> m_checks;
};

// A text cut to `limit` characters (0: no limit), never splitting a surrogate pair.
QString cutToLimit(const QString& value, int limit);

}  // namespace quillmere
