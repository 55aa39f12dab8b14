/*
 * Turns the variable names of a style into small ids and ids back into names and kinds. One
 * constant table drives everything: its rows stand in the order of the enum, so the row of an id
 * is found by arithmetic, while a name is found by walking the rows. The ids None and Other have
 * no row and are handled apart in each function. Compile-time checks tie the table to the enum, so
 * an enumerator and its row must be added together and at the same place.
 */
#include "variables.h"

#include <array>

namespace quillmere::styles {
namespace {

// One row of the catalogue. The name is a view on a string literal, which lasts as long as the
// program and lets the whole table be a compile-time constant.
struct VariableRow {
    QStringView name;
    Variable id;
    VariableKind kind;
};

// CSL 1.0.2's variables in the order of the enum, which the static check below holds to.
constexpr VariableRow kVariables[] = {
    {u"abstract", Variable::Abstract, VariableKind::Standard},
    {u"annote", Variable::Annote, VariableKind::Standard},
    {u"archive", Variable::Archive, VariableKind::Standard},
    {u"archive_collection", Variable::ArchiveCollection, VariableKind::Standard},
    {u"archive_location", Variable::ArchiveLocation, VariableKind::Standard},
    {u"archive-place", Variable::ArchivePlace, VariableKind::Standard},
    {u"authority", Variable::Authority, VariableKind::Standard},
    {u"call-number", Variable::CallNumber, VariableKind::Standard},
    {u"citation-key", Variable::CitationKey, VariableKind::Standard},
    {u"citation-label", Variable::CitationLabel, VariableKind::Standard},
    {u"collection-title", Variable::CollectionTitle, VariableKind::Standard},
    {u"container-title", Variable::ContainerTitle, VariableKind::Standard},
    {u"container-title-short", Variable::ContainerTitleShort, VariableKind::Standard},
    {u"dimensions", Variable::Dimensions, VariableKind::Standard},
    {u"division", Variable::Division, VariableKind::Standard},
    {u"DOI", Variable::Doi, VariableKind::Standard},
    {u"event", Variable::Event, VariableKind::Standard},
    {u"event-title", Variable::EventTitle, VariableKind::Standard},
    {u"event-place", Variable::EventPlace, VariableKind::Standard},
    {u"genre", Variable::Genre, VariableKind::Standard},
    {u"ISBN", Variable::Isbn, VariableKind::Standard},
    {u"ISSN", Variable::Issn, VariableKind::Standard},
    {u"jurisdiction", Variable::Jurisdiction, VariableKind::Standard},
    {u"keyword", Variable::Keyword, VariableKind::Standard},
    {u"language", Variable::Language, VariableKind::Standard},
    {u"license", Variable::License, VariableKind::Standard},
    {u"medium", Variable::Medium, VariableKind::Standard},
    {u"note", Variable::Note, VariableKind::Standard},
    {u"original-publisher", Variable::OriginalPublisher, VariableKind::Standard},
    {u"original-publisher-place", Variable::OriginalPublisherPlace, VariableKind::Standard},
    {u"original-title", Variable::OriginalTitle, VariableKind::Standard},
    {u"part-title", Variable::PartTitle, VariableKind::Standard},
    {u"PMCID", Variable::Pmcid, VariableKind::Standard},
    {u"PMID", Variable::Pmid, VariableKind::Standard},
    {u"publisher", Variable::Publisher, VariableKind::Standard},
    {u"publisher-place", Variable::PublisherPlace, VariableKind::Standard},
    {u"references", Variable::References, VariableKind::Standard},
    {u"reviewed-genre", Variable::ReviewedGenre, VariableKind::Standard},
    {u"reviewed-title", Variable::ReviewedTitle, VariableKind::Standard},
    {u"scale", Variable::Scale, VariableKind::Standard},
    {u"source", Variable::Source, VariableKind::Standard},
    {u"status", Variable::Status, VariableKind::Standard},
    {u"title", Variable::Title, VariableKind::Standard},
    {u"title-short", Variable::TitleShort, VariableKind::Standard},
    {u"URL", Variable::Url, VariableKind::Standard},
    {u"volume-title", Variable::VolumeTitle, VariableKind::Standard},
    {u"year-suffix", Variable::YearSuffix, VariableKind::Standard},
    {u"chapter-number", Variable::ChapterNumber, VariableKind::Number},
    {u"citation-number", Variable::CitationNumber, VariableKind::Number},
    {u"collection-number", Variable::CollectionNumber, VariableKind::Number},
    {u"edition", Variable::Edition, VariableKind::Number},
    {u"first-reference-note-number", Variable::FirstReferenceNoteNumber, VariableKind::Number},
    {u"issue", Variable::Issue, VariableKind::Number},
    {u"locator", Variable::Locator, VariableKind::Number},
    {u"number", Variable::Number, VariableKind::Number},
    {u"number-of-pages", Variable::NumberOfPages, VariableKind::Number},
    {u"number-of-volumes", Variable::NumberOfVolumes, VariableKind::Number},
    {u"page", Variable::Page, VariableKind::Number},
    {u"page-first", Variable::PageFirst, VariableKind::Number},
    {u"part-number", Variable::PartNumber, VariableKind::Number},
    {u"printing-number", Variable::PrintingNumber, VariableKind::Number},
    {u"section", Variable::Section, VariableKind::Number},
    {u"supplement-number", Variable::SupplementNumber, VariableKind::Number},
    {u"version", Variable::Version, VariableKind::Number},
    {u"volume", Variable::Volume, VariableKind::Number},
    {u"accessed", Variable::Accessed, VariableKind::Date},
    {u"available-date", Variable::AvailableDate, VariableKind::Date},
    {u"event-date", Variable::EventDate, VariableKind::Date},
    {u"issued", Variable::Issued, VariableKind::Date},
    {u"original-date", Variable::OriginalDate, VariableKind::Date},
    {u"submitted", Variable::Submitted, VariableKind::Date},
    {u"author", Variable::Author, VariableKind::Name},
    {u"chair", Variable::Chair, VariableKind::Name},
    {u"collection-editor", Variable::CollectionEditor, VariableKind::Name},
    {u"compiler", Variable::Compiler, VariableKind::Name},
    {u"composer", Variable::Composer, VariableKind::Name},
    {u"container-author", Variable::ContainerAuthor, VariableKind::Name},
    {u"contributor", Variable::Contributor, VariableKind::Name},
    {u"curator", Variable::Curator, VariableKind::Name},
    {u"director", Variable::Director, VariableKind::Name},
    {u"editor", Variable::Editor, VariableKind::Name},
    {u"editorial-director", Variable::EditorialDirector, VariableKind::Name},
    {u"editor-translator", Variable::EditorTranslator, VariableKind::Name},
    {u"executive-producer", Variable::ExecutiveProducer, VariableKind::Name},
    {u"guest", Variable::Guest, VariableKind::Name},
    {u"host", Variable::Host, VariableKind::Name},
    {u"illustrator", Variable::Illustrator, VariableKind::Name},
    {u"interviewer", Variable::Interviewer, VariableKind::Name},
    {u"narrator", Variable::Narrator, VariableKind::Name},
    {u"organizer", Variable::Organizer, VariableKind::Name},
    {u"original-author", Variable::OriginalAuthor, VariableKind::Name},
    {u"performer", Variable::Performer, VariableKind::Name},
    {u"producer", Variable::Producer, VariableKind::Name},
    {u"recipient", Variable::Recipient, VariableKind::Name},
    {u"reviewed-author", Variable::ReviewedAuthor, VariableKind::Name},
    {u"script-writer", Variable::ScriptWriter, VariableKind::Name},
    {u"series-creator", Variable::SeriesCreator, VariableKind::Name},
    {u"translator", Variable::Translator, VariableKind::Name},
};
// Counts rows, not enumerators: None and Other come on top, hence the + 2 in the size of the name
// array.
constexpr size_t kCount = sizeof(kVariables) / sizeof(kVariables[0]);
// None is 0 and the rows take 1 to kCount, so Other must come right after. This catches an
// enumerator added at the end of the known ones without a row, which the order check alone would
// let through and kindOf would then look up beyond the table.
static_assert(size_t(Variable::Other) == kCount + 1);

// Row k must hold id k + 1: Archive is 3 and stands in row 2. Two swapped rows, or one missing in
// the middle, make this false and stop the build.
constexpr bool inEnumOrder()
{
    for (size_t k = 0; k < kCount; ++k)
        if (size_t(kVariables[k].id) != k + 1)
            return false;
    return true;
}
static_assert(inEnumOrder());

// Each name once as a QString, shared by every node and lookup that names it.
const std::array<QString, kCount + 2>& names()
{
    // Built on the first call and kept from then on, so references into it stay good while the
    // program runs. Copies of a QString share its buffer, so handing out a name costs no new text.
    static const std::array<QString, kCount + 2> all = [] {
        std::array<QString, kCount + 2> out;
        // Slots are filled by id. Those of None and Other are left as empty strings, which lets
        // nameOf answer for them without a test.
        for (const VariableRow& row : kVariables)
            out[size_t(row.id)] = row.name.toString();
        return out;
    }();
    return all;
}

}  // namespace

// Gives a reference that is unset for an empty name, carries the catalogue's id for a known one,
// and is Other for the rest. Case counts: "DOI" is found, "doi" becomes Other with the name "doi".
VariableRef variableNamed(const QString& name)
{
    if (name.isEmpty())
        return {};
    // The lengths are compared first, which rules out most rows without looking at the characters.
    // A match returns the shared string and not the caller's copy.
    for (const VariableRow& row : kVariables)
        if (row.name.size() == name.size() && row.name == name)
            return {row.id, names()[size_t(row.id)]};
    // The name has to travel with the id here, because Other stands for every unknown name and
    // VariableRef::sameAs can tell two of them apart only by their text.
    return {Variable::Other, name};
}

// Indexes without a bounds check, so the id must be a real enumerator and not a number cast to
// one.
const QString& nameOf(Variable id) { return names()[size_t(id)]; }

VariableKind kindOf(Variable id)
{
    // Both ids without a row must be turned away before the lookup: None less 1 would wrap round
    // to a huge index, and Other less 1 is kCount, one past the last row. For the others the row
    // is the id less 1, so Abstract, with id 1, reads row 0.
    return id == Variable::None || id == Variable::Other ? VariableKind::Other
                                                         : kVariables[size_t(id) - 1].kind;
}

}  // namespace quillmere::styles
