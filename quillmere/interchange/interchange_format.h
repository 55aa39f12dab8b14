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

struct InterchangeFormat {
    QStringView name;  // as the command line spells it
    std::array<QStringView, 2> extensions;  // lower case with the dot; empty where unused
    Engine engine = Engine::Bibutils;
    int bibutilsIn = 0;  // libbibutils' reader code, 0 when it has none
    int bibutilsOut = 0;  // libbibutils' writer code, 0 when it has none
    bool latex = false;  // texts carry LaTeX accents and braces
    bool xml = false;  // an XML document
    std::array<QStringView, 2> roots = {};  // its root elements, by which a file is known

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
