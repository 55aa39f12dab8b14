// Sort texts must order as the collator does, whether they take the shortcut for plain ASCII
// or are collated: the two ways meet in one sort.
#include "quillmere/styles/sort_text.h"

#include <QCollator>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

using namespace quillmere::styles;

// Reduces a comparison to -1, 0 or 1, because two compare functions that agree on order may still
// return different magnitudes: sign(-7) is 0 - 1 = -1.
int sign(int n) { return (n > 0) - (n < 0); }

TEST(SortText, OrdersAsTheCollatorDoes)
{
    QCollator collator(QLocale(QStringLiteral("en_US")));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Under ICU, ignoring punctuation also ignores spaces, which would make "a b" and "ab" tie.
    collator.setIgnorePunctuation(false);
    const QStringList texts = {
        QStringLiteral("Smith Anna"),  QStringLiteral("smith anna"), QStringLiteral("Smith"),
        QStringLiteral("Smith  Anna"), QStringLiteral("Smit"),       QStringLiteral("Müller"),
        QStringLiteral("Muller"),      QStringLiteral("Østergaard"), QStringLiteral("Ostergaard"),
        QStringLiteral("1999"),        QStringLiteral("2000 04"),    QStringLiteral("200004"),
        QStringLiteral("10"),          QStringLiteral("9"),          QStringLiteral("van den Berg"),
        QStringLiteral("Vanden Berg"), QStringLiteral("García Lee"), QStringLiteral("Garcia Lee"),
        QStringLiteral("Zoe"),         QStringLiteral("Émile"),      QStringLiteral("a b"),
        QStringLiteral("ab"),
    };
    // Both loops run over the full list, so each pair is tried in both orders and each text also
    // meets itself, where the expected sign is 0.
    for (const QString& a : texts) {
        for (const QString& b : texts) {
            const int expected = sign(collator.sortKey(a).compare(collator.sortKey(b)));
            EXPECT_EQ(sign(SortText(a).compare(SortText(b))), expected)
                << a.toStdString() << " / " << b.toStdString();
        }
    }
}

TEST(SortText, PunctuationIsLeftOutAndNothingLeftIsNoText)
{
    const auto bracketed = SortText::of(QStringLiteral("[F]linders"));
    // Stops the test here when there is no value, since the next line dereferences it.
    ASSERT_TRUE(bracketed);
    EXPECT_EQ(bracketed->compare(SortText(QStringLiteral("Flinders"))), 0);
    // Curly quotes, a full stop and a comma leave nothing to sort by, so the result is empty
    // rather than a blank text.
    EXPECT_FALSE(SortText::of(QStringLiteral("\u201C.,\u201D")));
}

}  // namespace
