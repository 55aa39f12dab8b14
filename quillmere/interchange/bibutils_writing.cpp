/*
 * Maps CSL-JSON items to tagged records, passes them to writeRecords and gathers bytes and
 * problems into one result. Problems keep an order: those passed in, then the library's notes,
 * then the error that stopped the writing.
 */
#include "bibutils_writing.h"

#include "bibutils_codec.h"
#include "format_conventions.h"
#include "latex_output.h"
#include "library_notes.h"
#include "record_mapping.h"
#include "record_types.h"

#include <QJsonObject>

namespace quillmere::interchange {
namespace {

TaggedRecord recordToWrite(const QJsonObject& item, const InterchangeFormat& format)
{
    TaggedRecord record = recordFromItem(item);
    if (format.latex)
        markTitleCapitals(record, serialHost(item.value(QLatin1StringView("type")).toString()));
    return record;
}

}  // namespace

WrittenItems writeThroughBibutils(const QJsonArray& items, const InterchangeFormat& format,
                                  QList<InterchangeProblem> problems)
{
    WrittenItems written;
    written.problems = std::move(problems);
    LibraryNotes notes;
    QString error;
    if (format.xml) {
        QList<TaggedRecord> records;
        for (const QJsonValue& item : items)
            records << recordToWrite(item.toObject(), format);
        BytesWritten all = writeRecords(records, format);
        notes.add(all.notes);
        error = all.error;
        written.bytes = std::move(all.bytes);
    } else {
        // The first error ends the loop. With no items the library is not called, and the result
        // is empty bytes marked as written.
        for (qsizetype i = 0; i < items.size() && error.isEmpty(); ++i) {
            const QJsonObject item = items.at(i).toObject();
            BytesWritten entry = writeRecords({recordToWrite(item, format)}, format);
            const QStringList said = conventionsMarkKind(item, format)
                                         ? withoutTypeComplaints(entry.notes)
                                         : entry.notes;
            // Each call holds one record, so its notes are shifted by the item's index: with i =
            // 2, record 1 becomes record 3.
            notes.add(renumberedNotes(said, i));
            error = entry.error;
            // Must happen before joining, since withConventions edits the start and the last
            // closing line of the bytes it gets.
            written.bytes += withConventions(std::move(entry.bytes), item, format);
        }
    }
    notes.appendTo(written.problems);
    // One failed entry discards those already written, but the notes stay.
    if (!error.isEmpty()) {
        written.bytes.clear();
        written.problems.append({0, error});
        return written;
    }
    if (format.latex)
        written.bytes = finishLatex(std::move(written.bytes));
    written.written = true;
    return written;
}

}  // namespace quillmere::interchange
