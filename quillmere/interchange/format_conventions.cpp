#include "format_conventions.h"

#include "bibtex_entries.h"
#include "record_dates.h"

#include <QJsonValue>
#include <QRegularExpression>

namespace quillmere::interchange {
namespace {

// The marks each kind gets where the library writes it as something else, or as nothing at all.
struct KindMarks {
    QStringView cslType;
    QStringView bibtexType;  // the entry type BibTeX gets instead of the library's
    QStringView biblatexType;  // and BibLaTeX
    QStringView subtype;  // BibLaTeX's entrysubtype, which BibTeX passes over
    QStringView genre;  // the type field of both
    QStringView risType;  // TY instead of the library's
    QStringView risWork;  // M3, the type of work, where TY alone is a generic one
};

// A web page is @misc with \url{} as how it was published and a type that says so (for one
// without an address), or BibLaTeX's @online, as other managers write it; newspapers and magazines
// are BibLaTeX's subtypes of an article; RIS has types of its own for an encyclopedia entry and
// none for an interview.
// clang-format off
constexpr KindMarks kKindMarks[] = {
    {u"webpage",                u"Misc", u"Online", {},           u"web page",               {},       {}},
    {u"article-newspaper",      {},      {},        u"newspaper", {},                        {},       {}},
    {u"article-magazine",       {},      {},        u"magazine",  {},                        {},       {}},
    {u"entry-encyclopedia",     {},      {},        {},           u"encyclopedia entry",     u"ENCYC", {}},
    {u"interview",              {},      {},        {},           u"interview",              u"GEN",   u"Interview"},
    {u"personal_communication", {},      {},        {},           u"personal communication", {},       {}},
};
// clang-format on

const KindMarks* marksOf(const QString& cslType)
{
    for (const KindMarks& marks : kKindMarks) {
        if (marks.cslType == cslType)
            return &marks;
    }
    return nullptr;
}

QString variable(const QJsonObject& item, const char* name)
{
    return item.value(QLatin1StringView(name)).toString().simplified();
}

QString accessedText(const QJsonObject& item)
{
    const auto date = dateTextsOf(item.value(QLatin1StringView("accessed")));
    return date ? isoText(*date) : QString();
}

bool same(QByteArrayView written, QStringView mark)
{
    return !mark.isEmpty() && QString::fromUtf8(written).compare(mark, Qt::CaseInsensitive) == 0;
}

// BibTeX's specials, escaped as the library escapes them and taken back on reading. A text with
// braces or backslashes of its own is not written: it would need LaTeX of its own.
bool writableInBibtex(const QString& text)
{
    return !text.contains(u'{') && !text.contains(u'}') && !text.contains(u'\\');
}

QString bibtexEscaped(QString text)
{
    for (const char16_t special : {u'&', u'%', u'$', u'#', u'_'})
        text.replace(special, QStringLiteral("\\") + QChar(special));
    return text;
}

QString bibtexUnescaped(QByteArrayView written)
{
    QString text = QString::fromUtf8(written);
    for (const char16_t special : {u'&', u'%', u'$', u'#', u'_'})
        text.replace(QStringLiteral("\\") + QChar(special), QString(QChar(special)));
    return text.simplified();
}

QByteArray withBibtexConventions(QByteArray entry, const QJsonObject& item, bool biblatex)
{
    const KindMarks* marks = marksOf(variable(item, "type"));
    const QStringView type = !marks     ? QStringView()
                             : biblatex ? marks->biblatexType
                                        : marks->bibtexType;
    const qsizetype brace = entry.indexOf('{');
    if (!type.isEmpty() && entry.startsWith('@') && brace > 0)
        entry.replace(1, brace - 1, type.toUtf8());

    QByteArray fields;
    const auto add = [&](const char* name, const QString& value) {
        if (value.isEmpty() || !writableInBibtex(value)
            || entry.contains(QByteArray("\n") + name + '='))
            return;
        fields += ",\n" + QByteArray(name) + "={" + bibtexEscaped(value).toUtf8() + '}';
    };
    // An entry type that says the kind needs no more.
    if (marks && !(biblatex && !marks->biblatexType.isEmpty())) {
        add("entrysubtype", marks->subtype.toString());
        add("type", marks->genre.toString());
    }
    const QString url = variable(item, "URL");
    const bool published = marks && marks->bibtexType == u"Misc" && !biblatex;
    if (published && !url.isEmpty() && writableInBibtex(url) && !url.contains(u' '))
        fields += ",\nhowpublished={\\url{" + url.toUtf8() + "}}";
    add("medium", variable(item, "medium"));
    add("urldate", accessedText(item));

    const qsizetype close = entry.lastIndexOf("\n}");
    return close < 0 ? entry : entry.insert(close, fields);
}

QByteArray withRisConventions(QByteArray entry, const QJsonObject& item)
{
    const QString cslType = variable(item, "type");
    // The library writes a newspaper's name as BT, a book's title, which its reader takes for no
    // title at all; T2 is where RIS has it.
    if (cslType == u"article-newspaper")
        entry.replace("\nBT  - ", "\nT2  - ");
    const KindMarks* marks = marksOf(cslType);
    if (marks && !marks->risType.isEmpty() && entry.startsWith("TY  - ")) {
        const qsizetype end = entry.indexOf('\n');
        entry.replace(6, (end < 0 ? entry.size() : end) - 6, marks->risType.toUtf8());
    }
    const QString work =
        marks && !marks->risWork.isEmpty() ? marks->risWork.toString() : variable(item, "medium");
    const qsizetype end = entry.lastIndexOf("\nER  - ");
    if (work.isEmpty() || end < 0 || entry.contains("\nM3  - "))
        return entry;
    return entry.insert(end + 1, "M3  - " + work.toUtf8() + '\n');
}

EntryConventions bibtexConventions(QByteArrayView text)
{
    EntryConventions found;
    const BibtexEntry entry = parseBibtexEntry(text);
    for (const KindMarks& marks : kKindMarks) {
        // BibTeX's @misc is any kind of work; an @online, in either, only a web page.
        const bool typed = (same(entry.type, marks.bibtexType) && marks.bibtexType != u"Misc")
                           || same(entry.type, marks.biblatexType);
        if (typed || same(entry.field("entrysubtype"), marks.subtype)
            || same(entry.field("type"), marks.genre))
            found.cslType = marks.cslType.toString();
    }
    // Where nothing else says what it is, a miscellaneous work with an address is a web page.
    const bool marked = !entry.field("type").isEmpty() || !entry.field("entrysubtype").isEmpty();
    if (found.cslType.isEmpty() && entry.type == "misc" && !entry.field("url").isEmpty() && !marked)
        found.cslType = QStringLiteral("webpage");
    if (const QString medium = bibtexUnescaped(entry.field("medium")); !medium.isEmpty())
        found.variables.insert(QLatin1StringView("medium"), medium);
    if (const auto accessed = cslDateOf(bibtexUnescaped(entry.field("urldate"))))
        found.variables.insert(QLatin1StringView("accessed"), *accessed);
    return found;
}

// The value of the first line of the tag: "TY  - ENCYC" is ENCYC.
QString risValue(QByteArrayView text, QByteArrayView tag)
{
    for (qsizetype line = 0; line < text.size();) {
        const qsizetype newline = text.indexOf('\n', line);
        const qsizetype end = newline < 0 ? text.size() : newline;
        const QByteArrayView content = text.sliced(line, end - line);
        if (content.startsWith(tag) && content.sliced(tag.size()).startsWith("  - "))
            return QString::fromUtf8(content.sliced(tag.size() + 4)).simplified();
        line = end + 1;
    }
    return {};
}

EntryConventions risConventions(QByteArrayView text)
{
    EntryConventions found;
    const QString type = risValue(text, "TY");
    QString work = risValue(text, "M3");
    for (const KindMarks& marks : kKindMarks) {
        if (marks.risType.isEmpty() || type != marks.risType)
            continue;
        if (marks.risWork.isEmpty() || work.compare(marks.risWork, Qt::CaseInsensitive) == 0) {
            found.cslType = marks.cslType.toString();
            if (!marks.risWork.isEmpty()) {
                found.libraryNote = work;
                work.clear();
            }
        }
    }
    // The type of work that names no kind is what the work came on: "CD-ROM". Some managers put a
    // DOI there, which stays the note the library makes of it.
    static const QRegularExpression doi(QStringLiteral("^(doi:?\\s*)?10\\.\\d{4,}/"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (!work.isEmpty() && !doi.match(work).hasMatch()) {
        found.variables.insert(QLatin1StringView("medium"), work);
        found.libraryNote = work;
    }
    return found;
}

}  // namespace

QByteArray withConventions(QByteArray entry, const QJsonObject& item,
                           const InterchangeFormat& format)
{
    switch (format.entries) {
    case EntryStart::AtSign:
        return withBibtexConventions(std::move(entry), item, format.name == u"biblatex");
    case EntryStart::TypeTag:
        return withRisConventions(std::move(entry), item);
    default:
        return entry;
    }
}

EntryConventions conventionsOf(QByteArrayView entry, const InterchangeFormat& format)
{
    switch (format.entries) {
    case EntryStart::AtSign:
        return bibtexConventions(entry);
    case EntryStart::TypeTag:
        return risConventions(entry);
    default:
        return {};
    }
}

bool conventionsMarkKind(const QJsonObject& item, const InterchangeFormat& format)
{
    const KindMarks* marks = marksOf(variable(item, "type"));
    return marks
           && (format.entries == EntryStart::AtSign
               || (format.entries == EntryStart::TypeTag && !marks->risType.isEmpty()));
}

QStringList withoutTypeComplaints(const QStringList& notes)
{
    QStringList kept;
    for (const QString& note : notes) {
        if (!note.startsWith(u"Did not recognize type") && !note.startsWith(u"Defaulting to")
            && !note.startsWith(u"Cannot identify TYPE"))
            kept << note;
    }
    return kept;
}

void applyConventions(const EntryConventions& conventions, QJsonObject& item)
{
    const QLatin1StringView note("note");
    if (!conventions.libraryNote.isEmpty()
        && item.value(note).toString().simplified() == conventions.libraryNote)
        item.remove(note);
    for (auto it = conventions.variables.begin(); it != conventions.variables.end(); ++it) {
        if (!item.contains(it.key()))
            item.insert(it.key(), it.value());
    }
}

}  // namespace quillmere::interchange
