#pragma once

#include "console.h"
#include "structure_input.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QCommandLineParser;

namespace quillmere::interchange {
struct InterchangeFormat;
}

namespace qmf {

using quillmere::interchange::InterchangeFormat;

// --from FORMAT: the format of an input, `when` what else tells it does not.
void addFromOption(QCommandLineParser& parser,
                   const QString& when = QStringLiteral("when its content and extension do not "
                                                        "say it"));
// The format --from names, nullptr when it is not given; nothing (the usage error reported)
// for a name that no reader has.
std::optional<const InterchangeFormat*> fromOption(const QCommandLineParser& parser,
                                                   Console& console);

// A bibliography read whole: a reference manager's file, CSL-JSON or a structure file.
struct BibliographyInput {
    QString path;
    QByteArray bytes;
    const InterchangeFormat* format = nullptr;  // nullptr for a structure file
};

// The file at `path`, up to 64 MiB, in the format `from` names; else in the one its content
// shows (a structure file, CSL-JSON, BibTeX, RIS, an XML format by its root element), else
// its extension's, else CSL-JSON. Nothing, the reason reported, when it cannot be read.
std::optional<BibliographyInput> readBibliography(const QString& path,
                                                  const InterchangeFormat* from, Console& console);

// Its whole document: a structure file as Quillmere loads it; every item of any other format
// as a source of a CSL-JSON document, each whole, in the kind that fits it best. Nothing,
// every problem reported, when the file cannot be used; the problems of entries that could be
// read around are reported too.
std::optional<LoadedStructure> bibliographyDocument(const BibliographyInput& input,
                                                    Console& console);

}  // namespace qmf
