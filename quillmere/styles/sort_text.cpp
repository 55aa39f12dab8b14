/*
 * Builds sort keys from rendered text, comparing plain ASCII ones directly and others through one
 * shared collator, whose key for a text is made at first need and kept.
 */
#include "sort_text.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace quillmere::styles {
namespace {

const QCollator& collator()
{
    static const QCollator collator = [] {
        QCollator c(QLocale(QStringLiteral("en_US")));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return collator;
}

bool isPlain(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
           || c == u' ';
}

}  // namespace

std::shared_ptr<const SortText> SortText::of(const QString& rendered)
{
    // "[F]linders" sorts as Flinders, a title by its words; spaces still part words.
    QString words = rendered;
    // Symbols are not punctuation to QChar: "C++" keeps its pluses and so is not plain.
    words.removeIf([](QChar c) { return c.isPunct(); });
    if (words.isEmpty())
        return nullptr;
    return std::make_shared<const SortText>(std::move(words));
}

// plain_ reads words_, not the moved-from parameter; this relies on words_ being declared first.
SortText::SortText(QString words)
    : words_(std::move(words))
    , plain_(std::all_of(words_.begin(), words_.end(), isPlain))
{
    // Case does not count, for the collator as for plain texts.
    if (plain_)
        words_ = std::move(words_).toLower();
}

int SortText::compare(const SortText& other) const
{
    if (this == &other)
        return 0;
    // One text that is not plain sends both to the collator, as comparing code units would put "é"
    // after "z".
    if (plain_ && other.plain_)
        return words_.compare(other.words_);
    return collated().compare(other.collated());
}

const QCollatorSortKey& SortText::collated() const
{
    if (!collated_)
        collated_ = collator().sortKey(words_);
    return *collated_;
}

}  // namespace quillmere::styles
