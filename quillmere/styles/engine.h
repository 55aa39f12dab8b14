#pragma once

#include "bounded_memo.h"
#include "cite.h"
#include "item.h"
#include "locale.h"
#include "renderer.h"
#include "rich_text.h"
#include "sort_text.h"
#include "state_cache.h"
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

// The bibliography's layout options, for writers that lay out paragraphs.
struct BibliographyFormat {
    bool hangingIndent = false;
    QString secondFieldAlign;  // "", "flush" or "margin"
    int lineSpacing = 1;
    int entrySpacing = 1;
};

// Renders citations and the bibliography of a set of items in one style and locale. Output is
// marked text (markup.h) that the writers of rich_text.h turn into HTML, plain text or runs.
class Engine {
public:
    Engine(const Style& style, Locale locale);

    void setItems(std::vector<Item> items);
    // Replaces one item, keeping every other item's rendering where it can.
    void updateItem(const Item& item);
    const std::vector<Item>& items() const { return items_; }

    // Each citation rendered in document order, positions and numbers counted across them.
    // Only cited items enter the bibliography afterwards.
    QStringList renderCitations(const std::vector<Citation>& citations);
    // Every item, or those cited so far, sorted as the style says.
    QStringList renderBibliography();
    // The ids of the items in the order the bibliography lists them.
    QStringList bibliographyOrder();
    BibliographyFormat bibliographyFormat() const;
    Quotes quotes() const;
    const Style& style() const { return style_; }
    const Locale& locale() const { return locale_; }

private:
    struct Entry;
    void prepare();
    std::vector<int> sortedBibliographyOrder();
    // What of a citation's disambiguation its bibliography entry shows.
    static Disambiguation entryDisambiguation(const Disambiguation& cited);
    void disambiguate();
    QString renderCitation(const Citation& citation, std::vector<CiteRef>& cites);
    QString joinCites(const std::vector<CiteRef>& cites);
    // Each key's text as the collator orders it; none for an empty value, which sorts last.
    using SortValues = std::vector<std::shared_ptr<const SortText>>;
    SortValues sortValues(const QStringList& keys);
    std::shared_ptr<const SortText> sortTextOf(const QString& rendered);
    static int compareKey(const std::shared_ptr<const SortText>& a,
                          const std::shared_ptr<const SortText>& b, const SortKey& key);
    BoundedMemo<QString, std::shared_ptr<const SortText>, 1 << 16> sortTexts_;
    bool sortReadsCitationNumber_ = false;
    static int compareKeys(const SortValues& a, const SortValues& b,
                           const std::vector<SortKey>& keys);

    // What a rendering of one item depends on besides the item.
    static QString stateKey(const Disambiguation& dis, int citationNumber);
    void forget(size_t item);

    const Style& style_;
    Locale locale_;
    // Per item: disambiguation renders and bibliography entries by state key.
    std::vector<StateCache<QString>> citeCache_;
    std::vector<StateCache<QString>> entryCache_;
    // The state each item was last rendered or sorted in, with the result: most lookups ask
    // for it again, and comparing states costs less than building their key.
    struct LastCite {
        bool valid = false;
        Disambiguation dis;
        int citationNumber = 0;
        QString text;
    };
    std::vector<LastCite> lastCite_;
    // An item's sort keys in one state: each key's text, once rendered.
    struct ItemSortKeys {
        SortValues values;
        std::vector<bool> rendered;
    };
    // By state: an item with a year suffix is sorted without it first, then with it.
    std::vector<StateCache<ItemSortKeys>> sortKeyCache_;
    struct LastSortKeys {
        bool valid = false;
        int yearSuffix = 0;
        bool condition = false;
        int citationNumber = 0;
        ItemSortKeys* keys = nullptr;  // in the item's sortKeyCache_
    };
    std::vector<LastSortKeys> lastSortKeys_;
    // Counts each item's edits, for what is kept across items.
    std::vector<unsigned> itemVersions_;
    // How disambiguation set apart each group of items whose cites read the same.
    struct GroupOutcome {
        std::vector<unsigned> versions;
        std::vector<int> citationNumbers;
        std::vector<Disambiguation> before, after;
        bool ambiguous = false;
    };
    std::map<std::vector<int>, GroupOutcome> groupOutcomes_;
    struct NameKeys {
        QString person, family, initials;
    };
    std::vector<std::vector<NameKeys>> nameKeys_;
    const std::vector<NameKeys>& nameKeysOf(size_t item);
    BoundedMemo<QString, QString, 1 << 14> givenInitials_;
    // How many different people of the registered items share each family name, and each
    // family name with initials: counted once, then item by item as items change.
    struct PeopleIndex {
        QHash<QString, QHash<QString, int>> byFamily, byInitials;  // key: person: names
        std::vector<int> registered;
        std::vector<bool> counted;
        bool built = false;
    };
    PeopleIndex people_;
    void countPeople(size_t item, int change);
    std::vector<Item> items_;
    QHash<QString, int> index_;
    std::vector<int> registered_;  // cited items in the order first cited
    std::vector<Disambiguation> dis_;
    std::vector<int> citationNumber_;
    std::vector<int> bibliographyOrder_;
    bool prepared_ = false;
    bool cited_ = false;
    std::unique_ptr<Renderer> citeRenderer_, bibRenderer_;
};

}  // namespace quillmere::styles
