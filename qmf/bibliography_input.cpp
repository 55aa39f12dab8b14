/*
 * Turns an input path into a loaded document in two steps: readBibliography takes in the bytes and
 * settles the format, then bibliographyDocument picks the reader for it. The format pointer
 * carries the decision between them, null standing for a structure file. In fromOption's result,
 * and so in readBibliography's `from`, null instead means that no format was asked for. Failures
 * are reported on the console where they are found, and an empty optional tells the caller to
 * stop.
 */
#include "bibliography_input.h"

#include "commands.h"
#include "file_form.h"

#include "quillmere/interchange/interchange.h"
#include "quillmere/structure/csl_json_form.h"

#include <QCommandLineParser>

namespace qmf {
namespace {

namespace interchange = quillmere::interchange;

const QString kFrom = QStringLiteral("from");

// What the content says first: a reference manager's export is often named otherwise (a RIS
// file saved as .txt, a structure file saved without its extension).
const InterchangeFormat* formatOf(const QString& path, const QByteArray& bytes)
{
    const FileIdentity identity = identifyBytes(bytes);
    switch (identity.form) {
    case FileForm::Structure:
        return nullptr;
    case FileForm::CslJson:
    case FileForm::Bibliography:
        return identity.format;
    // These forms do not settle a format by themselves, so the file's name gets its say below.
    case FileForm::Json:
    case FileForm::Xml:
    case FileForm::Unknown:
        break;
    }
    // A damaged structure file is told by the loader, record by record.
    if (quillmere::formOfName(path) == quillmere::DocumentForm::Structure)
        return nullptr;
    if (const InterchangeFormat* named = interchange::formatForFile(path, bytes))
        return named;
    // Nothing recognized the file, so it is treated as CSL-JSON; if it is not that either,
    // documentOf reports the JSON reader's reason.
    return interchange::formatNamed(u"csl-json");
}

// Takes the read result by value so that the document can be moved out of it. The other members of
// LoadedStructure keep their defaults.
std::optional<LoadedStructure> documentOf(quillmere::CslJsonRead read, const QString& path,
                                          Console& console)
{
    if (!read.document) {
        console.message(path,
                        QStringLiteral("it is not a CSL-JSON bibliography: %1").arg(read.error));
        return std::nullopt;
    }
    LoadedStructure loaded;
    loaded.document = std::move(*read.document);
    return loaded;
}

}  // namespace

// The two-argument arg() fills both places in one pass, so a percent sign in `when` is not taken
// for a placeholder.
void addFromOption(QCommandLineParser& parser, const QString& when)
{
    parser.addOption({kFrom,
                      QStringLiteral("The format of IN, %1: %2.")
                          .arg(when, helpList(interchange::formatNames(false))),
                      QStringLiteral("FORMAT")});
}

std::optional<const InterchangeFormat*> fromOption(const QCommandLineParser& parser,
                                                   Console& console)
{
    if (!parser.isSet(kFrom))
        return nullptr;
    // A format that is known but cannot be read is refused just like an unknown name, so a
    // non-null result can be handed to a reader.
    const InterchangeFormat* named = interchange::formatNamed(parser.value(kFrom));
    if (named && named->readable())
        return named;
    console.usageError(QStringLiteral("unknown format '%1', expected %2")
                           .arg(parser.value(kFrom), interchange::formatNames(false)));
    return std::nullopt;
}

std::optional<BibliographyInput> readBibliography(const QString& path,
                                                  const InterchangeFormat* from, Console& console)
{
    std::optional<QByteArray> bytes = readWholeFile(path, interchange::kMaxInputBytes, console);
    if (!bytes)
        return std::nullopt;
    // A format given by the user wins without a look at the content, and as it is not null, the
    // input is then not taken for a structure file. This must come before the bytes are moved into
    // the result.
    const InterchangeFormat* format = from ? from : formatOf(path, *bytes);
    return BibliographyInput{path, std::move(*bytes), format};
}

std::optional<LoadedStructure> bibliographyDocument(const BibliographyInput& input,
                                                    Console& console)
{
    // Must come first, since the lines below dereference the format. The loader is given the path,
    // not the bytes already held.
    if (!input.format)
        return readStructureFile(input.path, console);
    if (input.format->engine == interchange::Engine::CslJson)
        return documentOf(quillmere::readCslJsonDocument(input.bytes), input.path, console);
    const interchange::ReadItems read = interchange::readItems(input.bytes, *input.format);
    // Problems are reported before the readable test, so a refused file explains itself and a
    // partly read one still names the entries in trouble.
    for (const interchange::InterchangeProblem& problem : read.problems)
        console.message(input.path, interchange::describeProblem(problem));
    if (!read.readable)
        return std::nullopt;
    return documentOf(quillmere::cslJsonDocument(read.items), input.path, console);
}

}  // namespace qmf
