#pragma once

#include "locator_reading.h"
#include "quillmere/styles/engine.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <span>

namespace quillmere {

class BibliographyDocument;

// One source of a citation of several, as the author asks for it.
struct CitedSource {
    int position = 0;
    QString locator;  // as typed: "p. 12", "chap. 3"; read by the style's locator terms
    QString prefix, suffix;  // words before and after it, set off by a space where they need one

    friend bool operator==(const CitedSource&, const CitedSource&) = default;
};

// The document's sources rendered in one CSL style and locale. Every source becomes a CSL
// item whose id is its position + 1, so that numbering styles number the list in the order the
// user built it. Entries are marked text (styles/markup.h) for the writers of styled_writing.h.
class StyledList {
public:
    // `languageTerms`: the language's own terms, beneath what the style makes of them, so that
    // a locator is read in the words of the language as well as the style's ("chap." where
    // the style writes "ch.").
    StyledList(styles::Style style, const styles::Locale& locale,
               styles::Locale languageTerms = {});
    StyledList(const StyledList&) = delete;
    StyledList& operator=(const StyledList&) = delete;

    const styles::Style& style() const { return m_style; }
    bool hasBibliography() const { return m_style.bibliography.present; }
    styles::Quotes quotes() const { return m_whole.quotes(); }
    styles::BibliographyFormat format() const { return m_whole.bibliographyFormat(); }

    // The current source alone, as the reference list shows it (as a citation in a style
    // without a reference list); nothing when no source is current.
    std::optional<QString> currentEntry(const BibliographyDocument& document);
    // Every source, sorted as the style says.
    QStringList wholeList(const BibliographyDocument& document);
    // The current source cited in running text (or in a note, for note styles), with its
    // number in the whole list where the style numbers; nothing when no source is current.
    std::optional<QString> inTextCitation(const BibliographyDocument& document);
    // The sources of `cited` together in one citation, in running text (in a note, for note
    // styles), each with its locator and its words before and after: "(Miller, 1998, p. 12;
    // Chen, 2001)", "[3, 7–9]". Numbers and what sets sources apart are those of the whole
    // list. Nothing when nothing is cited or a position holds no source.
    std::optional<QString> citationOfSeveral(const BibliographyDocument& document,
                                             std::span<const CitedSource> cited);
    // A locator as this style's language reads it.
    Locator readLocator(QStringView typed) const;

private:
    styles::Style m_style;
    styles::Engine m_single;  // the preview: one item, re-rendered at every keystroke
    styles::Engine m_whole;
    styles::Locale m_languageTerms;
};

struct StyledListResult {
    std::unique_ptr<StyledList> list;
    QString error;  // why the style could not be used
};

// The style in the file at `path` with the locale `language` (empty: the style's own, else
// the system's when a locale file exists for it, else en-US) from `localeFolder`.
StyledListResult loadStyledList(const QString& path, const QString& language,
                                const QString& localeFolder);

// The locale a style renders in when no language is chosen.
QString defaultLanguage(const styles::Style& style, const QString& localeFolder);

}  // namespace quillmere
