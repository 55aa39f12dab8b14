#include "joining.h"

#include "markup.h"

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

// What is appended: a fragment, or text without marks that needs no fragment of its own (most
// delimiters and affixes).
struct FragmentPiece {
    output::Group fragment;
    bool empty() const { return fragment.children.empty(); }
    QString* first() { return output::firstText(fragment); }
    void appendTo(output::Group& target) { output::append(target, std::move(fragment)); }
};

struct TextPiece {
    QString text;
    bool empty() const { return text.isEmpty(); }
    QString* first() { return &text; }
    void appendTo(output::Group& target) { output::appendText(target, text); }
};

template <class Piece>
void join(output::Group& text, Piece& piece, bool punctuationInQuote, bool intoTrailingBlocks)
{
    using namespace output;
    if (piece.empty())
        return;
    Group& target = intoTrailingBlocks ? trailingBlock(text) : text;
    QString* first = piece.first();
    QString* last = lastText(text);
    if (!first || !last) {
        piece.appendTo(target);
        return;
    }
    const QChar next = first->front();
    // The piece without its first visible character, which the text already has.
    auto appendRest = [&] {
        first->remove(0, 1);
        piece.appendTo(target);
    };
    if (next == u' ' && last->back() == u' ') {
        appendRest();
        return;
    }
    if (!isEndPunctuation(next)) {
        piece.appendTo(target);
        return;
    }
    // A period or comma that closes a word goes against it, past the spaces an affix left:
    // "accessed on " and "." read "accessed on.". After punctuation the space stays, as the
    // reference processor keeps it; so does one before a colon or semicolon, which French and
    // German styles set apart; a value that only opens with a mark (".NET") keeps its own.
    const bool closing =
        (next == u'.' || next == u',') && (first->size() == 1 || !first->at(1).isLetterOrNumber());
    if (closing && last->back() == u' ') {
        // The word, and the literals after it that hold only spaces.
        QString* word = nullptr;
        qsizetype at = -1;
        std::vector<QString*> spaces;
        walkBack(text, [&](QString& t) {
            at = t.size() - 1;
            while (at >= 0 && t.at(at) == u' ')
                --at;
            if (at >= 0)
                word = &t;
            else
                spaces.push_back(&t);
            return word != nullptr;
        });
        if (word && !isEndPunctuation(word->at(at))) {
            word->truncate(at + 1);
            for (QString* s : spaces)
                s->clear();
            last = word;
        }
    }
    const QChar before = last->back();
    const Meeting m = isEndPunctuation(before) ? meeting(before, next) : Meeting::Both;
    if (m == Meeting::ReplaceLast) {
        // The new mark takes the old one's place, and then moves as any other would: inside
        // a closing quote where the locale puts it there.
        last->chop(1);
        join(text, piece, punctuationInQuote, intoTrailingBlocks);
        return;
    }
    if (m != Meeting::Both) {
        appendRest();
        return;
    }
    if (punctuationInQuote && (next == u'.' || next == u',' || next == u'!' || next == u'?')) {
        // The mark goes inside the innermost quotes the text ends in.
        if (Group* quotes = quotesAtEnd(text)) {
            appendText(*quotes, QString(next));
            appendRest();
            return;
        }
    }
    piece.appendTo(target);
}

// How much of a piece to leave out where it opens with the punctuation mark and space the text
// already ends with: ". " and ". Pathé" read ". Pathé".
qsizetype repeatedMark(output::Group& text, QStringView piece)
{
    if (piece.size() < 2 || !isEndPunctuation(piece.front()) || piece.at(1) != u' ')
        return 0;
    const QString* last = output::lastText(text);
    if (!last || !last->endsWith(u' '))
        return 0;
    const QStringView trimmed = QStringView(*last).trimmed();
    if (trimmed.isEmpty() || trimmed.back() != piece.front())
        return 0;
    qsizetype repeated = 1;
    while (repeated < piece.size() && piece.at(repeated) == u' ')
        ++repeated;
    return repeated;
}

// A comma or semicolon that opens a piece takes the place of the space an affix left before
// it: "Eds. " and ", " read "Eds., "; ". " and ", U.S." read "., U.S.". A period keeps its
// space.
void dropSpaceBeforeComma(output::Group& text, const QString* opening)
{
    if (!opening || opening->isEmpty() || (opening->front() != u',' && opening->front() != u';'))
        return;
    if (QString* space = output::trailingText(text); space && space->endsWith(u' '))
        space->chop(1);
}

}  // namespace

void appendPunctuated(output::Group& text, output::Group piece, bool punctuationInQuote,
                      bool intoTrailingBlocks)
{
    FragmentPiece p{std::move(piece)};
    join(text, p, punctuationInQuote, intoTrailingBlocks);
}

void appendPunctuated(output::Group& text, const QString& marked, bool punctuationInQuote,
                      bool intoTrailingBlocks)
{
    if (mark::hasMark(marked)) {
        appendPunctuated(text, mark::fragment(marked), punctuationInQuote, intoTrailingBlocks);
        return;
    }
    TextPiece p{marked};
    join(text, p, punctuationInQuote, intoTrailingBlocks);
}

void appendAfterAffix(output::Group& text, output::Group piece, bool punctuationInQuote)
{
    dropSpaceBeforeComma(text, output::leadingText(piece));
    if (QString* first = output::firstText(piece))
        first->remove(0, repeatedMark(text, *first));
    appendPunctuated(text, std::move(piece), punctuationInQuote);
}

void appendAfterAffix(output::Group& text, const QString& marked, bool punctuationInQuote)
{
    dropSpaceBeforeComma(text, &marked);
    const qsizetype repeated = repeatedMark(text, marked);
    appendPunctuated(text, repeated > 0 ? marked.mid(repeated) : marked, punctuationInQuote);
}

output::Group joinPunctuated(std::vector<output::Group> parts, const QString& delimiter,
                             bool punctuationInQuote)
{
    output::Group out;
    for (output::Group& p : parts) {
        if (p.children.empty())
            continue;
        if (!out.children.empty())
            appendPunctuated(out, delimiter, punctuationInQuote);
        appendPunctuated(out, std::move(p), punctuationInQuote);
    }
    return out;
}

}  // namespace quillmere::styles
