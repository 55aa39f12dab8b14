#include "latex_output.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace quillmere::interchange {
namespace {

// Private-use characters, which the library passes through untouched.
constexpr char16_t kOpen = u'\uE000';
constexpr char16_t kClose = u'\uE001';

bool hasCapital(QStringView word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isUpper(); });
}

bool onlyInitialCapital(QStringView word)
{
    return !word.isEmpty() && word.front().isUpper() && !hasCapital(word.sliced(1));
}

// The word with its letters and digits, not the punctuation around them, marked.
QString marked(const QString& word)
{
    qsizetype first = 0;
    qsizetype last = word.size() - 1;
    while (first <= last && !word[first].isLetterOrNumber())
        ++first;
    while (last >= first && !word[last].isLetterOrNumber())
        --last;
    if (first > last)
        return word;
    return word.first(first) + kOpen + word.sliced(first, last - first + 1) + kClose
           + word.sliced(last + 1);
}

}  // namespace

QString markCapitals(const QString& title)
{
    QString text = title;
    text.remove(kOpen).remove(kClose);
    QStringList words = text.split(u' ');
    bool first = true;
    for (QString& word : words) {
        if (word.isEmpty())
            continue;
        // A style keeps the first letter of a title as it stands.
        const bool keptAnyway = first && onlyInitialCapital(word);
        if (hasCapital(word) && !keptAnyway)
            word = marked(word);
        first = false;
    }
    return words.join(u' ');
}

void markTitleCapitals(TaggedRecord& record, bool serialHost)
{
    TaggedRecord markedRecord;
    for (const TaggedField& field : record.fields()) {
        const bool recased = (field.tag == u"TITLE" || field.tag == u"SUBTITLE")
                             && !(serialHost && field.level == Level::Host);
        markedRecord.add(field.tag, recased ? markCapitals(field.value) : field.value, field.level);
    }
    record = markedRecord;
}

QByteArray finishLatex(QByteArray bibtex)
{
    bibtex.replace(QString(kOpen).toUtf8(), "{").replace(QString(kClose).toUtf8(), "}");
    static const QRegularExpression dotlessI(QStringLiteral(R"(\{\\(['`^"~=.])\{\\i\}\})"));
    // BibLaTeX's reader in the library takes a cedilla's letter only without braces.
    static const QRegularExpression cedilla(QStringLiteral(R"(\{\\c\{(\w)\}\})"));
    return QString::fromUtf8(bibtex)
        .replace(dotlessI, QStringLiteral(R"({\\1i})"))
        .replace(cedilla, QStringLiteral(R"({\c \1})"))
        .toUtf8();
}

}  // namespace quillmere::interchange
