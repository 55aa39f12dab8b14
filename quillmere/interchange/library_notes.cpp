#include "library_notes.h"

namespace quillmere::interchange {
namespace {

constexpr qsizetype kNotesShown = 10;

}  // namespace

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
