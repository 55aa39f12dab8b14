/*
 * Sends each request to one of two engines: CSL-JSON is parsed and printed here with Qt, and the
 * other formats go through libbibutils. CSL-JSON input, and items about to be written in either
 * engine, pass through hasContent() first, and what it turns down is reported by its place in the
 * input, counted from 1. Failures come back as problems in the result, not as exceptions.
 */
#include "interchange.h"

#include "bibutils_reading.h"
#include "bibutils_writing.h"
#include "record_mapping.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace quillmere::interchange {
namespace {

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
    // Set as soon as the outer array is known, so an empty array, or one whose items are all left
    // out, still counts as read.
    read.readable = true;
    const QJsonArray items = json.array();
    for (qsizetype i = 0; i < items.size(); ++i) {
        // An element that is not an object becomes an empty object here, and hasContent() decides
        // on it like on the rest.
        const QJsonObject item = items.at(i).toObject();
        if (hasContent(item))
            read.items.append(item);
        else
            read.problems.append({int(i + 1), kNothingUsable});
    }
    return read;
}

}  // namespace

ReadItems readItems(QByteArrayView bytes, const InterchangeFormat& format)
{
    // Checked before an engine is chosen, so neither starts on such input; exactly 64 MiB still
    // passes.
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
    // The writer gets the sifted array, whose positions can differ from the caller's: with item 2
    // of 3 left out, item 3 stands at index 1.
    return writeThroughBibutils(usable, format, std::move(written.problems));
}

QString describeProblem(const InterchangeProblem& problem)
{
    if (problem.entry == 0)
        return problem.message;
    return QStringLiteral("entry %1: %2").arg(problem.entry).arg(problem.message);
}

}  // namespace quillmere::interchange
