#include "bibliography_input.h"
#include "commands.h"

#include "quillmere/structure/csl_json_form.h"
#include "quillmere/structure/structure_losses.h"
#include "quillmere/structure/structure_writer.h"
#include "quillmere/ui/layout/loss_description.h"
#include "quillmere/ui/layout/slot_layout.h"

#include <QCommandLineParser>

#include <algorithm>

namespace qmf {
namespace {

using quillmere::BibliographyDocument;
using quillmere::DocumentForm;

const QString kTo = QStringLiteral("to");
const QString kKeepFirst = QStringLiteral("keep-first");

// The names --to takes.
constexpr QStringView kStructureName = u"qmf";
constexpr QStringView kCslJsonName = u"csl-json";

QString formName(DocumentForm form)
{
    return (form == DocumentForm::Structure ? kStructureName : kCslJsonName).toString();
}

// The form of the output: the one its name's extension asks for, else the one --to names,
// else a structure file, as import has always made.
std::optional<DocumentForm> targetForm(const QCommandLineParser& parser, Console& console)
{
    const QString out = outputPath(parser);
    const bool toFile = !out.isEmpty() && out != u"-";
    const std::optional<DocumentForm> named = quillmere::formOfName(out);
    if (!parser.isSet(kTo))
        return toFile && named ? *named : DocumentForm::Structure;
    const QString to = parser.value(kTo);
    if (to != kStructureName && to != kCslJsonName) {
        console.usageError(QStringLiteral("unknown format '%1', expected %2|%3")
                               .arg(to, kStructureName, kCslJsonName));
        return std::nullopt;
    }
    const DocumentForm asked =
        to == kStructureName ? DocumentForm::Structure : DocumentForm::CslJson;
    if (toFile && named && *named != asked) {
        console.usageError(QStringLiteral("%1 names a %2 file, but --to asks for %3")
                               .arg(out, formName(*named), to));
        return std::nullopt;
    }
    return asked;
}

// What a structure file keeps of the document, each loss told as the window's save question
// tells it. Sources beyond fifteen of a kind are left out only with --keep-first, since which
// fifteen to keep is the user's choice; a source of a type the file has no kind for is left
// out, and told, as import always has.
ExitStatus writeStructure(const QCommandLineParser& parser, const QString& path,
                          const BibliographyDocument& document, Console& console)
{
    const quillmere::StructureLosses losses = quillmere::structureLosses(document);
    for (const QString& line : quillmere::describeLosses(losses))
        console.message(path, line);
    const auto dropped = std::count_if(losses.sources.begin(), losses.sources.end(),
                                       [](const quillmere::SourceLosses& s) {
                                           return s.dropped && quillmere::isStructureKind(s.kind);
                                       });
    if (dropped > 0 && !parser.isSet(kKeepFirst)) {
        console.message(path, QStringLiteral("a structure file holds %1 sources of a kind, and "
                                             "%2 of these would be left out; nothing written "
                                             "(--keep-first keeps the first %1 of each kind, and "
                                             "a CSL-JSON file keeps them all)")
                                  .arg(quillmere::kSlotsPerKind)
                                  .arg(dropped));
        return FileUnusable;
    }
    // The staging array of a new file: nothing of another file's is carried into it.
    quillmere::StagingArray staging;
    // Texts too long for their records go in cut to fit, as the lines above said.
    const quillmere::EncodedStructure encoded =
        quillmere::encodeDocument(quillmere::structureProjection(document), staging,
                                  quillmere::OverLongTexts::Shorten);
    return console.deliver(outputPath(parser), encoded.image);
}

}  // namespace

void addImportOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("IN"),
                                 QStringLiteral("The bibliography to read: CSL-JSON, a format "
                                                "its content or extension shows, or a "
                                                "structure file."));
    addOutputOptions(parser, QStringLiteral("The file to make, in the form its extension "
                                            "names (.json CSL-JSON, .QMF a structure file) or "
                                            "--to names; - or none for standard output, a "
                                            "structure file only when it is not a terminal."));
    parser.addOption({kTo,
                      QStringLiteral("The form of an output whose name does not say it: qmf (a "
                                     "structure file, the default) or csl-json."),
                      QStringLiteral("FORM")});
    parser.addOption({kKeepFirst, QStringLiteral("Make a structure file of the first 15 sources "
                                                 "of each kind, telling which are left out, "
                                                 "rather than nothing.")});
    addFromOption(parser);
}

ExitStatus runImport(const QCommandLineParser& parser, Console& console)
{
    const auto in = singleFileArgument(parser, console);
    if (!in)
        return WrongUsage;
    const auto from = fromOption(parser, console);
    if (!from)
        return WrongUsage;
    const auto form = targetForm(parser, console);
    if (!form)
        return WrongUsage;
    const bool structure = *form == DocumentForm::Structure;
    if (const ExitStatus refused = structure ? checkStructureOutput(parser, {*in}, console)
                                             : checkOutput(parser, {*in}, console))
        return refused;
    const auto input = readBibliography(*in, *from, console);
    if (!input)
        return FileUnusable;
    const auto loaded = bibliographyDocument(*input, console);
    if (!loaded)
        return FileUnusable;
    if (structure)
        return writeStructure(parser, *in, loaded->document, console);
    return console.deliver(outputPath(parser), quillmere::writeCslJsonDocument(loaded->document));
}

}  // namespace qmf
