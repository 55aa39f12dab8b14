#include "file_form.h"

#include "quillmere/interchange/interchange_format.h"
#include "quillmere/structure/structure_layout.h"
#include "quillmere/structure/structure_reader.h"
#include "toolkit/text/bounded_read.h"

#include <algorithm>

namespace qmf {
namespace {

namespace interchange = quillmere::interchange;

// Far more than any format needs before its first entry.
constexpr qsizetype kTextLooked = 64 * 1024;

// clang-format off
constexpr struct {
    QStringView format;
    QStringView spoken;
} kSpokenNames[] = {
    {u"csl-json", u"CSL-JSON"},
    {u"bibtex", u"BibTeX"},
    {u"biblatex", u"BibLaTeX"},
    {u"ris", u"RIS"},
    {u"endnote", u"EndNote"},
    {u"endnote-xml", u"EndNote XML"},
    {u"nbib", u"MEDLINE"},
    {u"medline", u"PubMed XML"},
    {u"mods", u"MODS XML"},
    {u"word2007", u"Word 2007 XML"},
};

// The line a file of a tagged format begins with, past blank lines and comments.
constexpr struct {
    QByteArrayView start;
    QStringView format;
} kFirstLines[] = {
    {"TY  -", u"ris"},
    {"%0 ", u"endnote"},
};
// clang-format on

QString spokenName(const interchange::InterchangeFormat& format)
{
    for (const auto& name : kSpokenNames) {
        if (name.format == format.name)
            return name.spoken.toString();
    }
    return format.name.toString();
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

QByteArrayView skipSpace(QByteArrayView text)
{
    while (!text.isEmpty() && isSpace(text.front()))
        text = text.sliced(1);
    return text;
}

bool isStructure(QByteArrayView bytes)
{
    return bytes.size() >= quillmere::kFileSize
           && quillmere::everyRecordReads(bytes.first(quillmere::kFileSize));
}

// Where the element `name` first opens in `text`; -1 when it does not.
qsizetype elementStart(QByteArrayView text, QStringView name)
{
    const QByteArray open = '<' + name.toLatin1();
    for (qsizetype at = text.indexOf(open); at >= 0; at = text.indexOf(open, at + 1)) {
        const qsizetype after = at + open.size();
        if (after < text.size() && (isSpace(text[after]) || text[after] == '>'))
            return at;
    }
    return -1;
}

// The format whose root element opens first: the document's own root, past its declaration
// and comments.
FileIdentity xmlIdentity(QByteArrayView text)
{
    FileIdentity identity{FileForm::Xml, nullptr};
    qsizetype first = text.size();
    for (const interchange::InterchangeFormat& format : interchange::interchangeFormats()) {
        for (const QStringView root : format.roots) {
            const qsizetype at = root.isEmpty() ? -1 : elementStart(text, root);
            if (at >= 0 && at < first) {
                first = at;
                identity = {FileForm::Bibliography, &format};
            }
        }
    }
    return identity;
}

// A BibTeX entry: "@" and its type, then the brace or parenthesis that opens its fields.
bool opensBibtexEntry(QByteArrayView line)
{
    if (!line.startsWith('@'))
        return false;
    qsizetype at = 1;
    while (at < line.size() && QChar::isLetter(uchar(line[at])))
        ++at;
    while (at < line.size() && isSpace(line[at]))
        ++at;
    return at > 1 && at < line.size() && (line[at] == '{' || line[at] == '(');
}

// A MEDLINE field: a tag of two to four capitals, padded to four, then "- " ("PMID- ",
// "TI  - "). RIS looks the same but always begins with its type, "TY  - ".
bool isMedlineField(QByteArrayView line)
{
    const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    return line.size() >= 6 && capital(line[0]) && capital(line[1])
           && (capital(line[2]) || line[2] == ' ') && (capital(line[3]) || line[3] == ' ')
           && line.sliced(4).startsWith("- ");
}

// The first line that is not blank and not a comment (as BibTeX and its managers write one).
QByteArrayView firstLine(QByteArrayView text)
{
    while (!text.isEmpty()) {
        text = skipSpace(text);
        const qsizetype end = text.indexOf('\n');
        const QByteArrayView line = end < 0 ? text : text.first(end);
        if (!line.startsWith('%') || line.startsWith("%0 "))
            return line;
        text = end < 0 ? QByteArrayView() : text.sliced(end + 1);
    }
    return {};
}

FileIdentity textIdentity(QByteArrayView text)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    text = skipSpace(text);
    if (text.isEmpty() || text.contains('\0'))
        return {};
    const QByteArrayView inside = skipSpace(text.sliced(1));
    if (text.front() == '[' && (inside.startsWith('{') || inside.startsWith(']')))
        return {FileForm::CslJson, interchange::formatNamed(u"csl-json")};
    if (text.front() == '{' && inside.startsWith('"'))
        return {FileForm::Json, nullptr};
    if (text.front() == '<')
        return xmlIdentity(text);
    const QByteArrayView line = firstLine(text);
    if (opensBibtexEntry(line))
        return {FileForm::Bibliography, interchange::formatNamed(u"bibtex")};
    for (const auto& first : kFirstLines) {
        if (line.startsWith(first.start))
            return {FileForm::Bibliography, interchange::formatNamed(first.format)};
    }
    if (isMedlineField(line))
        return {FileForm::Bibliography, interchange::formatNamed(u"nbib")};
    return {};
}

}  // namespace

FileIdentity identifyBytes(QByteArrayView bytes)
{
    if (isStructure(bytes))
        return {FileForm::Structure, nullptr};
    return textIdentity(bytes.first(std::min(bytes.size(), kTextLooked)));
}

FileIdentity identifyFile(const QString& path)
{
    const toolkit::BoundedRead read = toolkit::readBounded(path, quillmere::kFileSize);
    if (read.failure == toolkit::ReadFailure::CannotRead)
        return {};
    return identifyBytes(read.bytes);
}

QString notAStructureFile(const FileIdentity& identity)
{
    const QString notOne = QStringLiteral(", not a structure file");
    switch (identity.form) {
    case FileForm::Bibliography:
        return QStringLiteral("is %1").arg(spokenName(*identity.format)) + notOne
               + QStringLiteral(": qmf import makes one of it, and qmf render and qmf convert "
                                "read it");
    case FileForm::Json:
        return QStringLiteral("is JSON but not CSL-JSON") + notOne;
    case FileForm::Xml:
        return QStringLiteral("is XML of no format qmf reads") + notOne;
    case FileForm::Structure:
    case FileForm::CslJson:  // Quillmere's loader takes it
    case FileForm::Unknown:
        break;
    }
    return {};
}

}  // namespace qmf
