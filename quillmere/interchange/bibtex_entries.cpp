/*
 * Cuts a BibTeX text into entries and rebuilds small texts that hold one work with what it depends
 * on. The constructor finds the entry starts, parses each piece, links abbreviations as it goes
 * and resolves crossrefs in a second pass. Links are indices into two lists kept in the file's
 * order, so sorting indices restores that order. Pieces are offsets into the caller's text, which
 * is read again whenever a work is asked for.
 */
#include "bibtex_entries.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace quillmere::interchange {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isSpace(char c) { return isBlank(c) || c == '\n' || c == '\r'; }

// What separates the bare words of an entry: field names, abbreviations, numbers.
bool endsWord(char c) { return isSpace(c) || QByteArrayView("{}()\"#,=").contains(c); }

// The starts of the lines the library begins an entry at.
QList<qsizetype> entryStarts(QByteArrayView text)
{
    QList<qsizetype> starts;
    qsizetype line = 0;
    while (line < text.size()) {
        qsizetype at = line;
        while (at < text.size() && isBlank(text[at]))
            ++at;
        // Only blanks may come before the '@': in "see @book" it starts nothing, while a line that
        // begins with one cuts even inside an open brace.
        if (at < text.size() && text[at] == '@')
            starts << line;
        const qsizetype next = text.indexOf('\n', at);
        line = next < 0 ? text.size() : next + 1;
    }
    return starts;
}

// Takes off one pair of delimiters at most: "{{Big Title}}" becomes "{Big Title}". The size check
// keeps a lone quote from counting as both ends.
QByteArray trimmedValue(QByteArrayView value)
{
    QByteArrayView v = value.trimmed();
    if (v.size() >= 2
        && ((v.front() == '{' && v.back() == '}') || (v.front() == '"' && v.back() == '"')))
        v = v.sliced(1, v.size() - 2).trimmed();
    return v.toByteArray();
}

}  // namespace

QByteArray BibtexEntry::field(QByteArrayView name) const
{
    for (const auto& [fieldName, value] : fields) {
        if (fieldName == name)
            return value;
    }
    return {};
}

// One pass collects bare words outside braces and quotes, and a value runs from its '=' to the
// next comma or closing mark at that level. From @book{k1, title = "A, B", month = jan} come the
// key k1, the words title, month and jan, and the values A, B for title and jan for month.
BibtexEntry parseBibtexEntry(QByteArrayView piece)
{
    BibtexEntry parsed;
    qsizetype at = piece.indexOf('@') + 1;
    const qsizetype typeStart = at;
    while (at < piece.size() && !endsWord(piece[at]))
        ++at;
    parsed.type = piece.sliced(typeStart, at - typeStart).toByteArray().toLower();
    while (at < piece.size() && isSpace(piece[at]))
        ++at;
    if (at >= piece.size() || (piece[at] != '{' && piece[at] != '('))
        return parsed;
    const char close = piece[at] == '{' ? '}' : ')';
    ++at;
    const bool abbreviation = parsed.type == "string";
    // A work's key runs to the first comma; an abbreviation's name is its first word.
    if (!abbreviation) {
        // Stopping at the newline keeps a key without its comma from swallowing the field on the
        // next line.
        qsizetype comma = at;
        while (comma < piece.size() && piece[comma] != ',' && piece[comma] != close
               && piece[comma] != '\n')
            ++comma;
        parsed.key = piece.sliced(at, comma - at).trimmed().toByteArray();
        at = comma;
    }

    int depth = 0;
    bool quoted = false;
    QByteArray word;
    QByteArray lastWord;
    QByteArray fieldName;
    qsizetype valueStart = -1;
    const auto endWord = [&] {
        if (word.isEmpty())
            return;
        if (abbreviation && parsed.key.isEmpty())
            parsed.key = word;
        else
            parsed.words << word;
        lastWord = word;
        word.clear();
    };
    // The comma after a work's key arrives with no value open; valueStart is then -1 and nothing
    // is added.
    const auto endValue = [&](qsizetype end) {
        if (valueStart >= 0)
            parsed.fields.append(
                {fieldName, trimmedValue(piece.sliced(valueStart, end - valueStart))});
        valueStart = -1;
    };
    for (; at < piece.size(); ++at) {
        const char c = piece[at];
        // The character after a backslash is passed over, so an escaped quote or brace changes
        // neither quoting nor depth.
        if (c == '\\') {
            ++at;
            continue;
        }
        if (depth == 0 && !quoted) {
            if (c == close)
                break;
            if (!endsWord(c)) {
                word += c;
                continue;
            }
            // The word has to be closed before '=' is looked at, since lastWord becomes the
            // field's name.
            endWord();
            if (c == '=' && valueStart < 0) {
                fieldName = lastWord.toLower();
                valueStart = at + 1;
            } else if (c == ',') {
                endValue(at);
            }
        }
        // A quote inside braces is text: in "a {"}b" the middle one does not end the value.
        if (c == '{')
            ++depth;
        else if (c == '}' && depth > 0)
            --depth;
        else if (c == '"' && depth == 0)
            quoted = !quoted;
    }
    endWord();
    // The last value needs no comma after it. A backslash at the very end moves `at` one past the
    // piece, hence the clamp.
    endValue(std::min(at, piece.size()));
    return parsed;
}

BibtexEntries::BibtexEntries(QByteArrayView text)
    : m_text(text)
{
    QHash<QByteArray, qsizetype> definitionNamed;  // the one in force, the last so far
    QHash<QByteArray, qsizetype> entryWithKey;  // the first
    QList<QByteArray> crossrefKeys;
    // Sees only the definitions read so far, so an abbreviation defined again changes later
    // entries and not earlier ones. Words that name no definition, as field names usually do, drop
    // out.
    const auto namedDefinitions = [&](const QList<QByteArray>& words) {
        QList<qsizetype> found;
        for (const QByteArray& word : words) {
            const auto definition = definitionNamed.constFind(word);
            if (definition != definitionNamed.cend())
                found << *definition;
        }
        return found;
    };

    const QList<qsizetype> starts = entryStarts(text);
    for (qsizetype i = 0; i < starts.size(); ++i) {
        const Piece piece{starts[i], i + 1 < starts.size() ? starts[i + 1] : text.size()};
        const BibtexEntry parsed =
            parseBibtexEntry(text.sliced(piece.start, piece.end - piece.start));
        if (parsed.type == "comment" || parsed.type == "preamble")
            continue;
        if (parsed.type == "string") {
            definitionNamed.insert(parsed.key, m_definitions.size());
            m_definitions.append({piece, namedDefinitions(parsed.words)});
            continue;
        }
        // A repeated key keeps its first index: with works 0 and 3 both keyed k1, the second
        // insert writes 0 again.
        if (!parsed.key.isEmpty())
            entryWithKey.insert(parsed.key, entryWithKey.value(parsed.key, m_entries.size()));
        crossrefKeys << parsed.field("crossref");
        m_entries.append({piece, withUses(namedDefinitions(parsed.words)), std::nullopt});
    }
    // Waits until all works are known, as a crossref may name one further down. A work that names
    // itself gets no crossref.
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const auto target = entryWithKey.constFind(crossrefKeys[i]);
        if (!crossrefKeys[i].isEmpty() && target != entryWithKey.cend() && *target != i)
            m_entries[i].crossref = *target;
    }
}

// Follows uses to their end: if definition 4 uses 1 and 1 uses 0, [4] gives [0, 1, 4]. The set
// takes each definition once, so shared ones are not repeated and a loop would end.
QList<qsizetype> BibtexEntries::withUses(QList<qsizetype> definitions) const
{
    QSet<qsizetype> found;
    while (!definitions.isEmpty()) {
        const qsizetype definition = definitions.takeLast();
        if (!found.contains(definition)) {
            found.insert(definition);
            definitions += m_definitions[definition].uses;
        }
    }
    QList<qsizetype> ordered(found.begin(), found.end());
    std::sort(ordered.begin(), ordered.end());
    return ordered;
}

void BibtexEntries::append(QByteArray& chunk, Piece piece) const
{
    chunk += m_text.sliced(piece.start, piece.end - piece.start);
    // The next piece must start a line of its own.
    if (!chunk.endsWith('\n'))
        chunk += '\n';
}

// Definitions go first and in the order given, because an abbreviation has to be defined before
// the text that uses it.
QByteArray BibtexEntries::assemble(const QList<qsizetype>& definitions,
                                   std::initializer_list<Piece> pieces) const
{
    QByteArray chunk;
    for (const qsizetype definition : definitions)
        append(chunk, m_definitions[definition].piece);
    for (const Piece& piece : pieces)
        append(chunk, piece);
    return chunk;
}

QByteArrayView BibtexEntries::own(qsizetype entry) const
{
    const Piece& piece = m_entries[entry].piece;
    return m_text.sliced(piece.start, piece.end - piece.start);
}

QByteArray BibtexEntries::alone(qsizetype entry) const
{
    return assemble(m_entries[entry].definitions, {m_entries[entry].piece});
}

QByteArray BibtexEntries::withCrossref(qsizetype entry) const
{
    const Entry& work = m_entries[entry];
    if (!work.crossref)
        return alone(entry);
    const Entry& target = m_entries[*work.crossref];
    // [0, 2] and [1, 2] join to [0, 1, 2]. std::unique drops only equal neighbours, so the sort
    // must come before it. The target's own crossref is not followed.
    QList<qsizetype> definitions = work.definitions + target.definitions;
    std::sort(definitions.begin(), definitions.end());
    definitions.erase(std::unique(definitions.begin(), definitions.end()), definitions.end());
    return assemble(definitions, {target.piece, work.piece});
}

}  // namespace quillmere::interchange
