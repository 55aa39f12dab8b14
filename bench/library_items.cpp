/*
 * Derives a CSL-JSON entry from its number alone, so runs see the same library: remainders make
 * names, dates and journals recur, while the number in id, title and DOI keeps entries distinct.
 */
#include "library_items.h"

#include <QJsonArray>
#include <QString>

namespace {

QJsonObject person(int n)
{
    static const char* const families[] = {"Miller", "Chen",   "García", "Nguyen", "Kowalski",
                                           "Okafor", "Müller", "Rossi",  "Tanaka", "Dubois"};
    static const char* const givens[] = {"Anna",   "Wei",    "José",   "Linh", "Piotr",
                                         "Chioma", "Jürgen", "Giulia", "Yuki", "Claire"};
    // The last digit picks the family and the tens digit the given name: 37 is Linh Rossi.
    return {{QStringLiteral("family"), QString::fromUtf8(families[n % 10])},
            {QStringLiteral("given"), QString::fromUtf8(givens[(n / 10) % 10])}};
}

}  // namespace

QJsonObject libraryItem(int n)
{
    QJsonArray authors;
    // Authors of one item have consecutive numbers, hence distinct families: item 9 has two,
    // persons 63 and 64.
    for (int a = 0; a <= n % 8; ++a)
        authors.append(person(n * 7 + a));
    const char* const types[] = {"article-journal", "book", "chapter", "paper-conference"};
    // The QJsonValue wrapper makes the inner array one element of date-parts: item 13 gives
    // [[1963, 2]].
    QJsonObject item{
        {QStringLiteral("id"), QStringLiteral("item%1").arg(n)},
        {QStringLiteral("type"), QString::fromLatin1(types[n % 4])},
        {QStringLiteral("title"), QStringLiteral("On the measurement of thing number %1").arg(n)},
        {QStringLiteral("author"), authors},
        {QStringLiteral("issued"),
         QJsonObject{{QStringLiteral("date-parts"),
                      QJsonArray{QJsonValue(QJsonArray{1950 + n % 70, 1 + n % 12})}}}},
        {QStringLiteral("container-title"), QStringLiteral("Journal of Things %1").arg(n % 50)},
        {QStringLiteral("volume"), 1 + n % 40},
        {QStringLiteral("page"), QStringLiteral("%1-%2").arg(n % 300).arg(n % 300 + 12)},
        {QStringLiteral("DOI"), QStringLiteral("10.1000/thing.%1").arg(n)},
        {QStringLiteral("publisher"), QStringLiteral("Harbor Press")},
    };
    return item;
}
