#include "bibutils_reading.h"

#include "bibutils_codec.h"
#include "entry_chunks.h"
#include "format_conventions.h"
#include "item_ids.h"
#include "library_notes.h"
#include "nesting_depth.h"
#include "record_mapping.h"
#include "record_types.h"
#include "text_encoding.h"
#include "xml_check.h"

#include <QHash>
#include <QJsonObject>

#include <algorithm>

namespace quillmere::interchange {
namespace {

const QLatin1StringView kId("id");

// Why the library must not see `utf8` at all.
std::optional<QString> refusal(QByteArrayView utf8, const InterchangeFormat& format)
{
    // The library takes a NUL for the end of a text in some places and not in others, and reads
    // past a buffer where they disagree. No bibliography holds one.
    if (utf8.contains('\0'))
        return QStringLiteral("holds NUL bytes, which no text does; not read");
    const int depth = format.xml ? elementDepth(utf8) : format.latex ? braceDepth(utf8) : 0;
    if (depth > kMaxNesting) {
        return QStringLiteral("%1 nested %2 levels deep, more than %3; not read")
            .arg(format.xml ? QStringLiteral("elements") : QStringLiteral("braces"))
            .arg(depth)
            .arg(kMaxNesting);
    }
    return format.xml ? xmlProblem(utf8) : std::nullopt;
}

// The entries of a file read one by one, as if the library had read them all at once.
class EntryReading {
public:
    EntryReading(QByteArrayView utf8, const InterchangeFormat& format)
        : m_chunks(utf8, format)
        , m_format(format)
    {
    }

    // False, with the library's reason, when an entry cannot be read at all: the file then
    // cannot be, as it could not be read whole.
    bool readAll(ReadItems& read)
    {
        for (qsizetype i = 0; i < m_chunks.size(); ++i) {
            if (!readEntry(m_chunks.chunk(i), read))
                return false;
        }
        return true;
    }

    const LibraryNotes& notes() const { return m_notes; }
    const QList<InterchangeProblem>& leftOut() const { return m_leftOut; }
    qsizetype records() const { return m_records; }
    const QString& error() const { return m_error; }

private:
    struct AloneRead {
        qsizetype records = 0;
        QStringList notes;
    };

    // A borrowed entry's own records and warnings, which are not the borrower's.
    const AloneRead& alone(qsizetype entry)
    {
        auto found = m_alone.find(entry);
        if (found == m_alone.end()) {
            const RecordsRead read = readRecords(m_chunks.alone(entry), m_format);
            found = m_alone.insert(entry, {read.records.size(), read.notes});
        }
        return *found;
    }

    bool readEntry(const EntryChunk& chunk, ReadItems& read)
    {
        RecordsRead records = readRecords(chunk.bytes, m_format);
        qsizetype borrowedRecords = 0;
        if (chunk.borrowed) {
            const AloneRead& borrowed = alone(*chunk.borrowed);
            borrowedRecords = std::min(borrowed.records, records.records.size());
            records.records.remove(0, borrowedRecords);
            for (const QString& note : borrowed.notes)
                records.notes.removeOne(note);
        }
        // What the library does not read of an entry is read when the entry is one work.
        const EntryConventions conventions =
            records.records.size() == 1 ? conventionsOf(chunk.own, m_format) : EntryConventions{};
        const QStringList said =
            conventions.cslType.isEmpty() ? records.notes : withoutTypeComplaints(records.notes);
        m_notes.add(renumberedNotes(said, m_records - borrowedRecords));
        if (!records.error.isEmpty()) {
            m_error = records.error;
            return false;
        }
        for (qsizetype i = 0; i < records.records.size(); ++i) {
            ++m_records;
            const TaggedRecord& record = records.records[i];
            QJsonObject item =
                itemFromRecord(record, conventions.cslType.isEmpty() ? cslTypeOf(record)
                                                                     : conventions.cslType);
            applyConventions(conventions, item);
            if (!hasContent(item)) {
                m_leftOut.append({int(m_records), kNothingUsable});
                continue;
            }
            item.insert(kId, idOf(item, i, chunk.bytes));
            read.items.append(item);
        }
        return true;
    }

    // CSL-JSON items need an id. The library's are the entries' keys where they have one;
    // where not, it names an entry by its author and year, or else "ref" and its number in the
    // call, which is the number in the file, as a whole file's reading numbered it.
    QString idOf(const QJsonObject& item, qsizetype inChunk, QByteArrayView chunk) const
    {
        const QString id = item.value(kId).toString();
        if (id.isEmpty())
            return QStringLiteral("item%1").arg(m_records);
        const QString numbered = QStringLiteral("ref%1").arg(inChunk + 1);
        if (id == numbered && !chunk.contains(numbered.toLatin1()))
            return QStringLiteral("ref%1").arg(m_records);
        return id;
    }

    const EntryChunks m_chunks;
    const InterchangeFormat& m_format;
    QHash<qsizetype, AloneRead> m_alone;
    LibraryNotes m_notes;
    QList<InterchangeProblem> m_leftOut;
    qsizetype m_records = 0;
    QString m_error;
};

}  // namespace

ReadItems readThroughBibutils(QByteArrayView bytes, const InterchangeFormat& format)
{
    ReadItems read;
    const Utf8Input input = utf8Input(bytes);
    if (input.readAs == TextEncoding::Windows1252)
        read.problems.append({0, QStringLiteral("not UTF-8: read as Windows-1252")});
    if (const auto problem = refusal(input.bytes, format)) {
        read.problems.append({0, *problem});
        return read;
    }
    EntryReading entries(input.bytes, format);
    const bool complete = entries.readAll(read);
    entries.notes().appendTo(read.problems);
    if (!complete) {
        read.items = {};
        read.problems.append({0, entries.error()});
        return read;
    }
    // Bytes in which the converter finds no entry at all are not in this format.
    if (entries.records() == 0) {
        read.problems.append({0, QStringLiteral("holds no %1 entries").arg(format.name)});
        return read;
    }
    read.problems += entries.leftOut();
    makeIdsUnique(read.items);
    read.readable = true;
    return read;
}

}  // namespace quillmere::interchange
