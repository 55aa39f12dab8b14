#include "joining.h"

#include "markup.h"

#include <QStringList>

namespace quillmere::styles {
namespace {

bool isEndPunctuation(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?' || c == u':' || c == u',' || c == u';';
}

enum class Meeting { Both, DropNext, ReplaceLast };

// What a reader expects where two marks meet: "a:" + ". b" reads "a: b", "a;" + "! b" reads
// "a! b", and most pairs stay as they are.
Meeting meeting(QChar last, QChar next)
{
    if (last == next)
        return Meeting::DropNext;
    switch (next.unicode()) {
    case u':':
        return last == u';' || last == u'!' || last == u'?' ? Meeting::DropNext : Meeting::Both;
    case u'.':
        return last == u',' ? Meeting::Both : Meeting::DropNext;
    case u'!':
    case u'?':
        return last == u':' || last == u';' ? Meeting::ReplaceLast : Meeting::Both;
    default:
        return Meeting::Both;
    }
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
    if (last >= 0 && next == u' ' && text.at(last) == u' ') {
        text += QStringView(piece).left(first);
        text += QStringView(piece).mid(first + 1);
        return;
    }
    if (last < 0 || !isEndPunctuation(next)) {
        text += piece;
        return;
    }
    // A period or comma that closes a word goes against it, past the spaces an affix left:
    // "accessed on " and "." read "accessed on.". After punctuation the space stays, as the
    // reference processor keeps it; so does one before a colon or semicolon, which French and
    // German styles set apart; a value that only opens with a mark (".NET") keeps its own.
    const bool closing = (next == u'.' || next == u',')
                         && (first + 1 == piece.size() || !piece.at(first + 1).isLetterOrNumber());
    if (closing && text.at(last) == u' ') {
        qsizetype word = last;
        while (word >= 0 && (text.at(word) == u' ' || mark::isMark(text.at(word))))
            --word;
        if (word >= 0 && !isEndPunctuation(text.at(word))) {
            for (qsizetype i = last; i > word; --i)
                if (text.at(i) == u' ')
                    text.remove(i, 1);
            last = word;
        }
    }
    const QChar before = text.at(last);
    const Meeting m = isEndPunctuation(before) ? meeting(before, next) : Meeting::Both;
    if (m == Meeting::ReplaceLast) {
        // The new mark takes the old one's place, and then moves as any other would: inside
        // a closing quote where the locale puts it there.
        text.remove(last, 1);
        appendPunctuated(text, piece, punctuationInQuote);
        return;
    }
    if (m != Meeting::Both) {
        text += QStringView(piece).left(first);
        text += QStringView(piece).mid(first + 1);
        return;
    }
    if (punctuationInQuote && (next == u'.' || next == u',' || next == u'!' || next == u'?')) {
        // Move the period or comma before the first closing quote that follows the text.
        for (qsizetype i = last + 1; i < text.size(); ++i) {
            if (text.at(i).unicode() != mark::QuoteOff
                && text.at(i).unicode() != mark::SingleQuoteOff)
                continue;
            text.insert(i, next);
            text += QStringView(piece).left(first);
            text += QStringView(piece).mid(first + 1);
            return;
        }
    }
    text += piece;
}

void appendAfterAffix(QString& text, const QString& piece, bool punctuationInQuote)
{
    qsizetype first = 0;
    while (first < piece.size() && mark::isMark(piece.at(first)))
        ++first;
    const QStringView trimmed = QStringView(text).trimmed();
    if (first + 1 < piece.size() && piece.at(first + 1) == u' ' && text.endsWith(u' ')
        && !trimmed.isEmpty() && trimmed.back() == piece.at(first)
        && isEndPunctuation(piece.at(first))) {
        qsizetype rest = first + 1;
        while (rest < piece.size() && piece.at(rest) == u' ')
            ++rest;
        text += QStringView(piece).left(first);
        text += QStringView(piece).mid(rest);
        return;
    }
    appendPunctuated(text, piece, punctuationInQuote);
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
