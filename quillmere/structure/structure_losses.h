#pragma once

#include "quillmere/document/bibliography_document.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What a structure file cannot keep of a document: a structure file holds fifteen sources a
// kind, each as its frame's fields, in Windows-1252. A save to one is told all of it first.
namespace quillmere {

// Names of one variable that a source's frame has no place for.
struct LostNames {
    QString variable;  // "author"
    int count = 0;  // how many of them
    bool first = false;  // the first of them is lost too, not only those after it
};

// A text that comes out otherwise in a structure file: characters outside its code page.
struct ChangedText {
    FieldRef field;
    QString text;  // as the document holds it
    QString stored;  // as the file will
};

// Everything a structure file loses of one source.
struct SourceLosses {
    int position = 0;
    SourceKind kind = SourceKind::Book;
    QString title;  // the source's title, as its item gives it
    // No place for the whole source: its kind's fifteen are taken, or the file has no record for
    // its kind.
    bool dropped = false;
    QString type;  // a CSL type other than its kind's, which the file cannot tell
    QString key;  // the citation key it came with
    QString givenName;  // the first author's given name, of which the file keeps the initial
    std::vector<LostNames> names;
    QStringList variables;  // other variables, or not in full (a book's full date)
    std::vector<ChangedText> changedTexts;
    // Texts longer than a record holds, cut to fit: a bibliography of another form goes in
    // shortened once the user has chosen to save it as a structure file.
    std::vector<FieldRef> cutTexts;

    bool empty() const
    {
        return !dropped && type.isEmpty() && key.isEmpty() && givenName.isEmpty() && names.empty()
               && variables.isEmpty() && changedTexts.empty() && cutTexts.empty();
    }
};

struct StructureLosses {
    int count = 0;  // the document's sources
    std::vector<SourceLosses> sources;  // only those that lose something, in position order

    bool empty() const { return sources.empty(); }
};

// What saving `document` to a structure file would lose; nothing for a document that a
// structure file holds whole.
StructureLosses structureLosses(const BibliographyDocument& document);

// What saving `document` to a structure file would lose of its source at `position`, were that
// source `slot`, of the same kind: what an edit not made yet would lose.
SourceLosses sourceLosses(const BibliographyDocument& document, int position,
                          const SourceSlot& slot);

// Whether a structure file takes the document as it stands, every place of it kept: a
// structure file's own document with no source of a kind the file has no record for.
bool structureTakesAsItStands(const BibliographyDocument& document);

// The document a structure file can hold: the document itself where the file takes it as it
// stands; else its sources in order, up to fifteen of each kind the file has records for,
// each its frame's fields alone.
BibliographyDocument structureProjection(const BibliographyDocument& document);

// Where the source that the structure file saved from `document` holds in `stored` (a kind and
// slot of the file, as a save names its texts) stands in `document`; nothing for a slot that
// no source of the list holds, such as one a removed source left.
std::optional<int> positionOfStoredSource(const BibliographyDocument& document, SlotRef stored);

}  // namespace quillmere
