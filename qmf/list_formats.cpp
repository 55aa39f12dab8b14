/*
 * Turns reference entries into the bytes of a named output format. A caller finds a format in the
 * fixed table with listFormat and calls its write pointer with the entries and the document. The
 * writers defined here work from each entry's rendered line and leave the document unused. Text
 * takes that line as it is, while HTML and JSON cut it around its styled run, so that the run can
 * be tagged or its offsets reported.
 */
#include "list_formats.h"

#include "quillmere/document/source_catalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace qmf {
namespace {

constexpr ListFormat kFormats[] = {
    {u"text", writeTextList}, {u"rtf", writeRtfList},      {u"html", writeHtmlList},
    {u"json", writeJsonList}, {u"csl-json", writeCslList},
};

struct Pieces {
    QStringView before;
    QStringView run;
    QStringView after;
};

// The line cut around its styled run; the run is empty for a plain line.
Pieces piecesOf(const quillmere::PreviewContent& content)
{
    // The pieces are views into content.text, so they must not outlive the content. The run has to
    // lie within the text, since first and sliced do not check their ranges in release builds. For
    // "A Title B" with start 2 and length 5 the pieces are "A ", "Title" and " B".
    const QStringView text = content.text;
    if (!content.run)
        return {text, {}, {}};
    const auto& run = *content.run;
    return {text.first(run.start), text.sliced(run.start, run.length),
            text.sliced(run.start + run.length)};
}

QString escaped(QStringView text) { return text.toString().toHtmlEscaped(); }

// Offsets for scripts count characters, not UTF-16 units.
qsizetype characterCount(QStringView text) { return text.toUcs4().size(); }

QJsonValue runObject(const quillmere::PreviewContent& content)
{
    if (!content.run)
        return QJsonValue::Null;
    const Pieces pieces = piecesOf(content);
    const bool italic = content.run->style == quillmere::RunStyle::Italic;
    // Counted from the pieces, not copied from the run: one emoji before the run is two UTF-16
    // units but moves start by 1.
    return QJsonObject{{QStringLiteral("start"), characterCount(pieces.before)},
                       {QStringLiteral("length"), characterCount(pieces.run)},
                       {QStringLiteral("style"),
                        italic ? QStringLiteral("italic") : QStringLiteral("underline")}};
}

}  // namespace

std::span<const ListFormat> listFormats() { return kFormats; }

const ListFormat* listFormat(QStringView name)
{
    // The match is exact and case-sensitive; the result points into the static table, so it stays
    // valid for the whole run.
    const auto* found = std::find_if(std::begin(kFormats), std::end(kFormats),
                                     [name](const ListFormat& f) { return f.name == name; });
    return found == std::end(kFormats) ? nullptr : found;
}

QByteArray writeTextList(const QList<ReferenceEntry>& entries,
                         const quillmere::BibliographyDocument&)
{
    QString out;
    for (const ReferenceEntry& entry : entries)
        out += entry.content.text + u'\n';
    return out.toUtf8();
}

QByteArray writeHtmlList(const QList<ReferenceEntry>& entries,
                         const quillmere::BibliographyDocument&)
{
    // The preview's face and its hanging indent of 500 twips, which are 25 points.
    QString out = QStringLiteral(
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>References</title>\n"
        "<style>p { font-family: \"Times New Roman\", serif; padding-left: 25pt; "
        "text-indent: -25pt; }</style>\n</head>\n<body>\n");
    for (const ReferenceEntry& entry : entries) {
        const Pieces pieces = piecesOf(entry.content);
        out += QStringLiteral("<p>") + escaped(pieces.before);
        if (entry.content.run) {
            const bool italic = entry.content.run->style == quillmere::RunStyle::Italic;
            const QString tag = italic ? QStringLiteral("i") : QStringLiteral("u");
            // Both values go into one arg call, so a "%1" inside a title stays as text instead of
            // being replaced in a second pass. Each piece is escaped before the tags go around it.
            out += QStringLiteral("<%1>%2</%1>").arg(tag, escaped(pieces.run));
        }
        out += escaped(pieces.after) + QStringLiteral("</p>\n");
    }
    out += QStringLiteral("</body>\n</html>\n");
    return out.toUtf8();
}

QByteArray writeJsonList(const QList<ReferenceEntry>& entries,
                         const quillmere::BibliographyDocument&)
{
    QJsonArray list;
    for (const ReferenceEntry& entry : entries) {
        list.append(QJsonObject{
            {QStringLiteral("position"), entry.position + 1},
            {QStringLiteral("kind"), quillmere::kindCode(entry.source.kind)},
            {QStringLiteral("kindName"), quillmere::kindDef(entry.source.kind).prefix.toString()},
            {QStringLiteral("slot"), entry.source.slot},
            {QStringLiteral("text"), entry.content.text},
            {QStringLiteral("run"), runObject(entry.content)},
        });
    }
    return QJsonDocument(list).toJson(QJsonDocument::Indented);
}

}  // namespace qmf
