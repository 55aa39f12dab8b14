#include "markup.h"

namespace quillmere::styles::mark {

QString plain(QStringView marked)
{
    QString out;
    out.reserve(marked.size());
    for (QChar c : marked)
        if (!isMark(c))
            out += c;
    return out;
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
    QString out;
    out.reserve(text.size() + 2);
    out += QChar(on);
    out += text;
    out += QChar(char16_t(on + 1));
    return out;
}

}  // namespace quillmere::styles::mark
