#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// The variables a style can name, each a small id: the renderer compares ids where it would
// compare names at every node. A name the catalogue does not know is kept as it is written, so
// that an item's field of that name still renders.
namespace quillmere::styles {

enum class Variable : std::uint8_t {
    None,  // no variable named
    Abstract,
    Annote,
    Archive,
    ArchiveCollection,
    ArchiveLocation,
    ArchivePlace,
    Authority,
    CallNumber,
    CitationKey,
    CitationLabel,
    CollectionTitle,
    ContainerTitle,
    ContainerTitleShort,
    Dimensions,
    Division,
    Doi,
    Event,
    EventTitle,
    EventPlace,
    Genre,
    Isbn,
    Issn,
    Jurisdiction,
    Keyword,
    Language,
    License,
    Medium,
    Note,
    OriginalPublisher,
    OriginalPublisherPlace,
    OriginalTitle,
    PartTitle,
    Pmcid,
    Pmid,
    Publisher,
    PublisherPlace,
    References,
    ReviewedGenre,
    ReviewedTitle,
    Scale,
    Source,
    Status,
    Title,
    TitleShort,
    Url,
    VolumeTitle,
    YearSuffix,
    ChapterNumber,
    CitationNumber,
    CollectionNumber,
    Edition,
    FirstReferenceNoteNumber,
    Issue,
    Locator,
    Number,
    NumberOfPages,
    NumberOfVolumes,
    Page,
    PageFirst,
    PartNumber,
    PrintingNumber,
    Section,
    SupplementNumber,
    Version,
    Volume,
    Accessed,
    AvailableDate,
    EventDate,
    Issued,
    OriginalDate,
    Submitted,
    Author,
    Chair,
    CollectionEditor,
    Compiler,
    Composer,
    ContainerAuthor,
    Contributor,
    Curator,
    Director,
    Editor,
    EditorialDirector,
    EditorTranslator,
    ExecutiveProducer,
    Guest,
    Host,
    Illustrator,
    Interviewer,
    Narrator,
    Organizer,
    OriginalAuthor,
    Performer,
    Producer,
    Recipient,
    ReviewedAuthor,
    ScriptWriter,
    SeriesCreator,
    Translator,
    Other,  // a name the catalogue does not know
};

enum class VariableKind : std::uint8_t { Standard, Number, Date, Name, Other };

// A variable as a style names it: its id, and the name an item's field has.
struct VariableRef {
    Variable id = Variable::None;
    QString name;

    bool isSet() const { return id != Variable::None; }
    bool operator==(Variable other) const { return id == other; }
    // The same variable: by id, and by name where the catalogue does not know it.
    bool sameAs(const VariableRef& other) const
    {
        return id == other.id && (id != Variable::Other || name == other.name);
    }
};

VariableRef variableNamed(const QString& name);
// The catalogue's name of a known variable; empty for None and Other.
const QString& nameOf(Variable id);
VariableKind kindOf(Variable id);

}  // namespace quillmere::styles
