/*
 * Rewrites the reference numbers in the library's notes and caps how many notes are passed on.
 * LibraryNotes keeps its count across calls of add(), so the cap holds for all the notes it is
 * given, and appendTo() reports them as problems of the whole file.
 */
#include "library_notes.h"

#include <QRegularExpression>

namespace quillmere::interchange {
namespace {

constexpr qsizetype kNotesShown = 10;

}  // namespace

QStringList renumberedNotes(QStringList notes, qsizetype before)
{
    static const QRegularExpression number(QStringLiteral("\\b(refnum|reference) (\\d+)\\b"));
    for (QString& note : notes) {
        QString changed;
        qsizetype at = 0;
        for (const QRegularExpressionMatch& match : number.globalMatch(note)) {
            changed += QStringView(note).sliced(at, match.capturedStart() - at);
            // With `before` at 200, "refnum 3" becomes "refnum 203"; the word before the number is
            // kept.
            changed +=
                match.captured(1) + u' ' + QString::number(match.captured(2).toLongLong() + before);
            at = match.capturedEnd();
        }
        // `at` is still 0 when nothing matched, and the note then stays as it was.
        if (at > 0)
            note = changed.append(QStringView(note).sliced(at));
    }
    return notes;
}

void LibraryNotes::add(const QStringList& notes)
{
    for (const QString& note : notes) {
        if (m_shown.size() < kNotesShown)
            m_shown << note;
        else
            ++m_more;
    }
}

void LibraryNotes::appendTo(QList<InterchangeProblem>& problems) const
{
    for (const QString& note : m_shown)
        problems.append({0, note});
    if (m_more > 0)
        problems.append({0, QStringLiteral("and %1 more warnings").arg(m_more)});
}

}  // namespace quillmere::interchange
