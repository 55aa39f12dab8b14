#include "entry_chunks.h"

#include "xml_records.h"

namespace quillmere::interchange {
namespace {

// A line the reader keeps apart from the one before: it ends an entry before it or starts one.
using LineRule = bool (*)(QByteArrayView line, bool afterBlankLine);

// The empty line (CR aside) after which EndNote's and PubMed's readers start a new entry.
bool isBlank(QByteArrayView line) { return line.isEmpty() || line == "\r"; }

bool startsRis(QByteArrayView line, bool) { return line.startsWith("TY  - "); }
bool followsBlank(QByteArrayView, bool afterBlankLine) { return afterBlankLine; }
// PubMed's reader in the library never returns from a "PMID-" line inside an entry, so every
// such line starts a chunk of its own.
bool startsPubMed(QByteArrayView line, bool afterBlankLine)
{
    return afterBlankLine || line.startsWith("PMID-");
}

LineRule lineRule(EntryStart start)
{
    switch (start) {
    case EntryStart::TypeTag:
        return startsRis;
    case EntryStart::BlankLine:
        return followsBlank;
    case EntryStart::PubMedId:
        return startsPubMed;
    default:
        return nullptr;
    }
}

// The spans between the lines the rule picks, leaving out those of blanks only, which the library
// finds nothing in.
QList<std::pair<qsizetype, qsizetype>> linesApart(QByteArrayView text, LineRule rule)
{
    QList<std::pair<qsizetype, qsizetype>> spans;
    const auto add = [&](qsizetype start, qsizetype end) {
        if (!text.sliced(start, end - start).trimmed().isEmpty())
            spans.append({start, end});
    };
    qsizetype start = 0;
    bool afterBlankLine = false;
    for (qsizetype line = 0; line < text.size();) {
        const qsizetype newline = text.indexOf('\n', line);
        const qsizetype end = newline < 0 ? text.size() : newline;
        const QByteArrayView content = text.sliced(line, end - line);
        if (line > start && rule(content, afterBlankLine)) {
            add(start, line);
            start = line;
        }
        afterBlankLine = isBlank(content);
        line = end + 1;
    }
    if (start < text.size())
        add(start, text.size());
    return spans;
}

}  // namespace

EntryChunks::EntryChunks(QByteArrayView utf8, const InterchangeFormat& format)
    : m_text(utf8)
{
    if (format.entries == EntryStart::AtSign) {
        m_bibtex.emplace(utf8);
        return;
    }
    if (format.entries == EntryStart::XmlRecord) {
        if (auto records = xmlRecords(utf8, format)) {
            m_spans = std::move(records->spans);
            m_head = std::move(records->head);
            m_tail = std::move(records->tail);
            return;
        }
    }
    const LineRule rule = lineRule(format.entries);
    if (rule)
        m_spans = linesApart(utf8, rule);
    else if (!utf8.trimmed().isEmpty())
        m_spans.append({0, utf8.size()});
}

qsizetype EntryChunks::size() const { return m_bibtex ? m_bibtex->size() : m_spans.size(); }

EntryChunk EntryChunks::chunk(qsizetype entry) const
{
    if (m_bibtex)
        return {m_bibtex->withCrossref(entry), own(entry), m_bibtex->crossref(entry)};
    return {alone(entry), own(entry), std::nullopt};
}

QByteArrayView EntryChunks::own(qsizetype entry) const
{
    if (m_bibtex)
        return m_bibtex->own(entry);
    const auto [start, end] = m_spans[entry];
    return m_text.sliced(start, end - start);
}

QByteArray EntryChunks::alone(qsizetype entry) const
{
    if (m_bibtex)
        return m_bibtex->alone(entry);
    const auto [start, end] = m_spans[entry];
    QByteArray bytes;
    bytes.reserve(m_head.size() + (end - start) + m_tail.size());
    return bytes.append(m_head).append(m_text.sliced(start, end - start)).append(m_tail);
}

}  // namespace quillmere::interchange
