#include "joining.h"

#include "markup.h"

#include <QStringList>

namespace quillmere::styles {
namespace {

bool isEndPunctuation(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?' || c == u':' || c == u',' || c == u';';
}

// Whether `next` adds nothing after `last`: ".." "?." "!." ",," ";;" "::" and the like.
bool swallowed(QChar last, QChar next)
{
    if (last == next)
        return last == u'.' || last == u',' || last == u';' || last == u':';
    if (next == u'.')
        return last == u'!' || last == u'?';
    if (next == u',' || next == u';' || next == u':')
        return false;
    return false;
}

}  // namespace

void appendPunctuated(QString& text, const QString& piece, bool punctuationInQuote)
{
    if (piece.isEmpty())
        return;
    if (text.isEmpty()) {
        text = piece;
        return;
    }
    // The first visible character of the piece, and where it is.
    qsizetype first = 0;
    while (first < piece.size() && mark::isMark(piece.at(first)))
        ++first;
    if (first == piece.size()) {
        text += piece;
        return;
    }
    const QChar next = piece.at(first);
    qsizetype last = text.size() - 1;
    while (last >= 0 && mark::isMark(text.at(last)))
        --last;
    if (last < 0 || !isEndPunctuation(next)) {
        text += piece;
        return;
    }
    const QChar before = text.at(last);
    if (swallowed(before, next)) {
        text += QStringView(piece).left(first);
        text += QStringView(piece).mid(first + 1);
        return;
    }
    if (punctuationInQuote && (next == u'.' || next == u',')) {
        // Move the period or comma before the first closing quote that follows the text.
        for (qsizetype i = last + 1; i < text.size(); ++i) {
            if (text.at(i).unicode() != mark::QuoteOff)
                continue;
            const bool drop = isEndPunctuation(before) && (next == u'.' || before != u'.');
            QString moved = piece.left(first);
            if (!drop)
                text.insert(i, next);
            text += moved;
            text += QStringView(piece).mid(first + 1);
            return;
        }
    }
    text += piece;
}

QString joinPunctuated(const QStringList& parts, const QString& delimiter, bool punctuationInQuote)
{
    QString out;
    bool any = false;
    for (const QString& p : parts) {
        if (p.isEmpty())
            continue;
        if (any)
            appendPunctuated(out, delimiter, punctuationInQuote);
        appendPunctuated(out, p, punctuationInQuote);
        any = true;
    }
    return out;
}

}  // namespace quillmere::styles
