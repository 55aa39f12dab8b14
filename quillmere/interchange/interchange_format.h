#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <span>

// The bibliography formats Quillmere exchanges with reference managers and catalogues.
namespace quillmere::interchange {

// Who parses and writes a format: Qt's JSON for CSL-JSON, libbibutils for the rest.
enum class Engine { CslJson, Bibutils };

// Where libbibutils' reader of a format begins a new entry. Each entry is handed to it alone:
// the library compares the key of every entry with those of all entries read before it in the
// same call, so a file read whole costs time that grows with the square of its entries.
enum class EntryStart {
    Whole,  // one piece (CSL-JSON, which Qt reads)
    AtSign,  // BibTeX: a line whose first character past blanks and tabs is '@'
    TypeTag,  // RIS: a line "TY  - "
    BlankLine,  // EndNote: the line after an empty one
    PubMedId,  // NBIB: the line after an empty one, and every line "PMID-"
    XmlRecord,  // XML: every element `recordDepth` levels below a root that is a collection
};

struct InterchangeFormat {
    QStringView name;  // as the command line spells it
    std::array<QStringView, 2> extensions;  // lower case with the dot; empty where unused
    Engine engine = Engine::Bibutils;
    int bibutilsIn = 0;  // libbibutils' reader code, 0 when it has none
    int bibutilsOut = 0;  // libbibutils' writer code, 0 when it has none
    bool latex = false;  // texts carry LaTeX accents and braces
    bool xml = false;  // an XML document
    std::array<QStringView, 2> roots = {};  // its root elements, by which a file is known
    EntryStart entries = EntryStart::Whole;
    std::array<QStringView, 2> collections = {};  // the roots whose descendants are entries
    int recordDepth = 0;  // how far below a collection root its entries lie

    constexpr bool readable() const { return engine == Engine::CslJson || bibutilsIn != 0; }
    constexpr bool writable() const { return engine == Engine::CslJson || bibutilsOut != 0; }
};

std::span<const InterchangeFormat> interchangeFormats();

// The format a name spells; nothing for an unknown name.
const InterchangeFormat* formatNamed(QStringView name);
// The first format claiming the file's extension (case ignored); nothing when none does.
const InterchangeFormat* formatForPath(const QString& path);
// As formatForPath, but an XML file is known by its root element: MODS, EndNote, PubMed and
// Word all write ".xml".
const InterchangeFormat* formatForFile(const QString& path, QByteArrayView bytes);
// "csl-json|bibtex|..." of the formats that can be read (or written), for messages and help.
QString formatNames(bool writable);

}  // namespace quillmere::interchange
