/*
 * Works in two passes: the first counts how many items hold each id, the second gives a lettered
 * id to those that share one. Ids held once are left as they are.
 */
#include "item_ids.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>

namespace quillmere::interchange {
namespace {

const QString kId = QStringLiteral("id");

// a, b, ..., z, aa, ab, ...: the letters of the n-th mark, from 0.
QString marks(qsizetype n)
{
    QString letters;
    // Counts in base 26 without a zero digit, hence the n - 1: for n = 26 the loop sees 27,
    // prepends 'a', goes on with 1, prepends 'a' again and gives "aa".
    for (++n; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'a' + char16_t((n - 1) % 26)));
    return letters;
}

}  // namespace

void makeIdsUnique(QJsonArray& items)
{
    QHash<QString, qsizetype> holders;
    for (const QJsonValue& item : items)
        ++holders[item.toObject().value(kId).toString()];
    // Starts with the original ids of all items, later ones included, so no new id can collide
    // with one still to come.
    QSet<QString> taken(holders.keyBegin(), holders.keyEnd());
    QHash<QString, qsizetype> nextMark;
    for (qsizetype i = 0; i < items.size(); ++i) {
        QJsonObject item = items.at(i).toObject();
        const QString id = item.value(kId).toString();
        if (holders.value(id) < 2)
            continue;
        // A reference, so the next item with this id goes on after the last letter tried.
        qsizetype& mark = nextMark[id];
        QString marked;
        do {
            marked = id + marks(mark++);
        } while (taken.contains(marked));
        taken.insert(marked);
        item.insert(kId, marked);
        items.replace(i, item);
    }
}

}  // namespace quillmere::interchange
