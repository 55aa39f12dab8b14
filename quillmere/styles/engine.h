#pragma once

#include "cite.h"
#include "entry_layout.h"
#include "item.h"
#include "locale.h"
#include "renderer.h"
#include "rich_text.h"
#include "sort_text.h"
#include "style.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace quillmere::styles {

// One item of a citation as an author writes it: which item, where in it, and what around it.
struct CitationItem {
    QString id;
    QString locator, label;
    QString prefix, suffix;
    bool suppressAuthor = false;
    bool authorOnly = false;
};

struct Citation {
    QString id;
    int noteIndex = 0;  // the footnote it sits in, 0 for running text
    std::vector<CitationItem> items;
};

// Renders citations and the bibliography of a set of items in one style and locale. Output is
// marked text (markup.h) that the writers of rich_text.h turn into HTML, plain text or runs.
// Each render works from the items alone: nothing is kept from one render to the next.
class Engine {
public:
    Engine(const Style& style, Locale locale);

    void setItems(std::vector<Item> items);
    // CSL-JSON items as they are stored. Each is read when a render first needs it: citing
    // three items of a long list parses and reads those three.
    void setCslItems(CslItems items);
    // Every item's id, in the order given.
    const QStringList& ids() const { return ids_; }
    bool hasItem(const QString& id) const { return index_.contains(id); }

    // Each citation rendered in document order, positions and numbers counted across them.
    // Only cited items enter the bibliography afterwards.
    QStringList renderCitations(const std::vector<Citation>& citations);
    // The citation at `which` as it reads among `citations`: the others are counted for the
    // positions, numbers and disambiguation they give it, but not written.
    QString renderCitationAmong(const std::vector<Citation>& citations, size_t which);
    // Every item, or those cited so far, sorted as the style says.
    QStringList renderBibliography();
    // The ids of the items in the order the bibliography lists them.
    QStringList bibliographyOrder();
    BibliographyFormat bibliographyFormat() const;
    Quotes quotes() const;
    const Style& style() const { return style_; }
    const Locale& locale() const { return locale_; }
    // Cites and entries, and sort keys, rendered so far: for benchmarks of how work grows.
    struct RenderCounts {
        long long layouts = 0, sortKeys = 0;
    };
    RenderCounts rendersDone() const
    {
        return {citeRenderer_->layoutsRendered() + bibRenderer_->layoutsRendered(),
                citeRenderer_->sortKeysRendered() + bibRenderer_->sortKeysRendered()};
    }

private:
    class CiteTexts;
    using SortValue = std::shared_ptr<const SortText>;
    // Each key's text as the collator orders it; none for an empty value, which sorts last.
    using SortValues = std::vector<SortValue>;
    // Every item's bibliography sort keys, each rendered when a comparison first needs it.
    struct BibliographyKeys {
        std::vector<std::vector<std::optional<SortValue>>> values;
        QHash<QString, SortValue> texts;  // items share a key's text: an author, a year
    };

    QStringList renderCitations(const std::vector<Citation>& citations, std::optional<size_t> only);
    void prepare();
    // Reads the registered items that are still CSL-JSON.
    void readRegistered();
    // Sorts items as the bibliography lists them, each key rendered once when first needed.
    void sortAsBibliography(std::vector<int>& order);
    // The cited items in the bibliography's order, once disambiguation is done.
    const std::vector<int>& orderedBibliography();
    // What of a citation's disambiguation its bibliography entry shows.
    static Disambiguation entryDisambiguation(const Disambiguation& cited);

    // Disambiguation in the order of its methods, each over the cites that still collide.
    void disambiguate();
    void expandNamesEverywhere(bool primaryOnly, int givenCap, CiteTexts& texts);
    void addNames(const std::vector<int>& group, CiteTexts& texts, bool expandAdded);
    void addGivenNames(const std::vector<int>& group, CiteTexts& texts, int givenCap,
                       bool primaryOnly);
    std::vector<int> renderDisambiguateBranch(const std::vector<int>& ambiguous, CiteTexts& texts);
    void addYearSuffixes(const std::vector<int>& ambiguous, CiteTexts& texts);
    void setApartLaterCites(bool addYear);

    QString renderCitation(std::vector<CiteRef>& cites);
    output::Group joinCites(const std::vector<CiteRef>& cites);
    static SortValue sortTextOf(const QString& rendered, QHash<QString, SortValue>& texts);
    static int compareKey(const SortValue& a, const SortValue& b, const SortKey& key);
    static int compareKeys(const SortValues& a, const SortValues& b,
                           const std::vector<SortKey>& keys);

    const Style& style_;
    Locale locale_;
    bool sortReadsCitationNumber_ = false;
    bool readsCitationNumber_ = false;  // anywhere: in a layout, a macro or a sort key
    bool sortsByCitationNumber_ = false;
    // Whether a cite reads differently after the first one of its item.
    bool citeDependsOnPosition_ = false;
    // Whether an entry shows what disambiguation decides: a year suffix, a given name written
    // out, or the disambiguate condition tested.
    bool entryShowsDisambiguation_ = false;
    bool entriesNumbered_ = false;  // the bibliography writes the citation number
    std::vector<Item> items_;
    CslItems unread_;  // by item: where its CSL-JSON is, until it is read
    QStringList ids_;
    QHash<QString, int> index_;
    std::vector<int> registered_;  // cited items in the order first cited
    std::vector<Disambiguation> dis_;
    std::vector<int> citationNumber_;
    std::vector<int> numbersBeforeDisambiguation_;
    std::vector<int> citedRank_;  // by item: its place in registered_, -1 for none
    BibliographyKeys sortKeys_;
    std::vector<int> bibliographyOrder_;
    bool ordered_ = false;  // bibliographyOrder_ is this preparation's
    bool prepared_ = false;
    bool cited_ = false;
    std::unique_ptr<Renderer> citeRenderer_, bibRenderer_;
};

}  // namespace quillmere::styles
