#include "reference_list.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace quillmere {
namespace {

std::optional<ReferenceEntry> entryAt(const BibliographyDocument& document, int position)
{
    const std::optional<SlotRef> source = document.sourceAt(position);
    std::optional<PreviewContent> content = contentAt(document, position);
    if (!source || !content)
        return std::nullopt;
    return ReferenceEntry{position, *source, std::move(*content)};
}

// The user's own collation, so that a reference list sorts as their word processor would;
// English where the system names no language. It ignores case.
QCollator referenceCollator()
{
    const QLocale system;
    QCollator collator(system.language() == QLocale::C ? QLocale(QLocale::English) : system);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// What an entry sorts by: its text with the accents taken off the letters (É as E, ñ as n),
// since a collator still tells Évans from Evans when nothing else differs. Entries whose
// texts differ only in case and accents keep their position order.
QString withoutAccents(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            key += c;
    }
    return key;
}

void sortByAuthor(QList<ReferenceEntry>& entries)
{
    struct Keyed {
        QString key;
        ReferenceEntry entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(std::size_t(entries.size()));
    for (ReferenceEntry& entry : entries)
        keyed.push_back({withoutAccents(entry.content.text), std::move(entry)});
    const QCollator collator = referenceCollator();
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        return collator.compare(a.key, b.key) < 0;
    });
    entries.clear();
    for (Keyed& k : keyed)
        entries.append(std::move(k.entry));
}

}  // namespace

QList<ReferenceEntry> referenceList(const BibliographyDocument& document, ListOrder order)
{
    QList<ReferenceEntry> entries;
    for (int position = 0; position < document.count(); ++position) {
        if (auto entry = entryAt(document, position))
            entries.append(std::move(*entry));
    }
    if (order == ListOrder::Author)
        sortByAuthor(entries);
    return entries;
}

std::optional<ReferenceEntry> currentReference(const BibliographyDocument& document)
{
    if (document.count() <= 0)
        return std::nullopt;
    return entryAt(document, std::max<int>(document.currentPosition(), 0));
}

}  // namespace quillmere
