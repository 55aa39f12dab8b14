#include "markup.h"

#include <algorithm>

namespace quillmere::styles::mark {

namespace {

qsizetype firstMark(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isMark(text[i]))
            return i;
    return -1;
}

// Every text rendered passes here: the characters are copied straight into the result.
QString withoutMarks(QStringView marked, qsizetype from)
{
    QString out(marked.size(), Qt::Uninitialized);
    QChar* to = out.data();
    std::copy(marked.begin(), marked.begin() + from, to);
    qsizetype n = from;
    for (qsizetype i = from; i < marked.size(); ++i)
        if (!isMark(marked[i]))
            to[n++] = marked[i];
    out.truncate(n);
    return out;
}

}  // namespace

QString plain(QStringView marked)
{
    const qsizetype at = firstMark(marked);
    return at < 0 ? marked.toString() : withoutMarks(marked, at);
}

QString plain(const QString& marked)
{
    const qsizetype at = firstMark(marked);
    return at < 0 ? marked : withoutMarks(marked, at);
}

QChar firstVisible(QStringView marked)
{
    for (QChar c : marked)
        if (!isMark(c))
            return c;
    return {};
}

QChar lastVisible(QStringView marked)
{
    for (qsizetype i = marked.size() - 1; i >= 0; --i)
        if (!isMark(marked[i]))
            return marked[i];
    return {};
}

QString withoutEmptyPairs(const QString& marked)
{
    QString out;
    out.reserve(marked.size());
    for (QChar c : marked) {
        if (isMark(c) && !isOpening(c) && !out.isEmpty()
            && out.back().unicode() == c.unicode() - 1) {
            out.chop(1);
            continue;
        }
        out += c;
    }
    return out;
}

QString wrap(char16_t on, const QString& text)
{
    if (text.isEmpty() || on == 0)
        return text;
    // Written straight into one block: formatting wraps text at every level of an entry.
    QString out(text.size() + 2, Qt::Uninitialized);
    QChar* to = out.data();
    *to++ = QChar(on);
    to = std::copy(text.begin(), text.end(), to);
    *to = QChar(char16_t(on + 1));
    return out;
}

}  // namespace quillmere::styles::mark
