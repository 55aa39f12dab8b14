#include "interchange.h"

#include "bibutils_codec.h"
#include "latex_output.h"
#include "nesting_depth.h"
#include "record_mapping.h"
#include "record_types.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace quillmere::interchange {
namespace {

const QString kNothingUsable = QStringLiteral("has nothing usable, left out");

// A file the converter does not understand can give a warning for every line; the first
// few say what is wrong.
constexpr qsizetype kNotesShown = 10;

void addNotes(const QStringList& notes, QList<InterchangeProblem>& problems)
{
    for (const QString& note : notes.first(std::min(notes.size(), kNotesShown)))
        problems.append({0, note});
    if (notes.size() > kNotesShown)
        problems.append(
            {0, QStringLiteral("and %1 more warnings").arg(notes.size() - kNotesShown)});
}

ReadItems readCslJson(QByteArrayView bytes)
{
    ReadItems read;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (json.isNull()) {
        read.problems.append(
            {0,
             QStringLiteral("not JSON: %1 at byte %2").arg(error.errorString()).arg(error.offset)});
        return read;
    }
    if (!json.isArray()) {
        read.problems.append({0, QStringLiteral("not CSL-JSON: expected an array of items")});
        return read;
    }
    read.readable = true;
    const QJsonArray items = json.array();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QJsonObject item = items.at(i).toObject();
        if (hasContent(item))
            read.items.append(item);
        else
            read.problems.append({int(i + 1), kNothingUsable});
    }
    return read;
}

ReadItems readThroughBibutils(QByteArrayView bytes, const InterchangeFormat& format)
{
    ReadItems read;
    const int depth = format.xml ? elementDepth(bytes) : format.latex ? braceDepth(bytes) : 0;
    if (depth > kMaxNesting) {
        read.problems.append(
            {0, QStringLiteral("%1 nested %2 levels deep, more than %3; not read")
                    .arg(format.xml ? QStringLiteral("elements") : QStringLiteral("braces"))
                    .arg(depth)
                    .arg(kMaxNesting)});
        return read;
    }
    const RecordsRead records = readRecords(bytes, format);
    addNotes(records.notes, read.problems);
    if (!records.error.isEmpty()) {
        read.problems.append({0, records.error});
        return read;
    }
    // Bytes in which the converter finds no entry at all are not in this format.
    if (records.records.isEmpty()) {
        read.problems.append({0, QStringLiteral("holds no %1 entries").arg(format.name)});
        return read;
    }
    read.readable = true;
    for (qsizetype i = 0; i < records.records.size(); ++i) {
        QJsonObject item = itemFromRecord(records.records[i]);
        if (!hasContent(item)) {
            read.problems.append({int(i + 1), kNothingUsable});
            continue;
        }
        // CSL-JSON items need an id; the library's are the entries' keys where they have one.
        if (!item.contains(QLatin1StringView("id")))
            item.insert(QLatin1StringView("id"), QStringLiteral("item%1").arg(i + 1));
        read.items.append(item);
    }
    return read;
}

}  // namespace

ReadItems readItems(QByteArrayView bytes, const InterchangeFormat& format)
{
    if (bytes.size() > kMaxInputBytes) {
        ReadItems tooLarge;
        tooLarge.problems.append(
            {0,
             QStringLiteral("larger than %1 MiB, not read").arg(kMaxInputBytes / (1024 * 1024))});
        return tooLarge;
    }
    return format.engine == Engine::CslJson ? readCslJson(bytes)
                                            : readThroughBibutils(bytes, format);
}

WrittenItems writeItems(const QJsonArray& items, const InterchangeFormat& format)
{
    WrittenItems written;
    if (!format.writable()) {
        written.problems.append({0, QStringLiteral("%1 cannot be written").arg(format.name)});
        return written;
    }
    QJsonArray usable;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QJsonObject item = items.at(i).toObject();
        if (hasContent(item))
            usable.append(item);
        else
            written.problems.append({int(i + 1), kNothingUsable});
    }
    if (format.engine == Engine::CslJson) {
        written.bytes = QJsonDocument(usable).toJson(QJsonDocument::Indented);
        written.written = true;
        return written;
    }
    QList<TaggedRecord> records;
    for (const QJsonValue& value : usable) {
        const QJsonObject item = value.toObject();
        TaggedRecord record = recordFromItem(item);
        if (format.latex)
            markTitleCapitals(record, serialHost(item.value(QLatin1StringView("type")).toString()));
        records << record;
    }
    BytesWritten bytes = writeRecords(records, format);
    addNotes(bytes.notes, written.problems);
    if (!bytes.error.isEmpty()) {
        written.problems.append({0, bytes.error});
        return written;
    }
    written.bytes = format.latex ? finishLatex(std::move(bytes.bytes)) : std::move(bytes.bytes);
    written.written = true;
    return written;
}

QString describeProblem(const InterchangeProblem& problem)
{
    if (problem.entry == 0)
        return problem.message;
    return QStringLiteral("entry %1: %2").arg(problem.entry).arg(problem.message);
}

}  // namespace quillmere::interchange
