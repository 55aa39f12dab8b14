#include "commands.h"

#include <QCommandLineParser>

namespace qmf {

void addCheckOptions(QCommandLineParser& parser) { addStructureFileOptions(parser); }

// The check is Quillmere's own loader: what it loads is "ok", and what it refuses is listed
// problem by problem.
ExitStatus runCheck(const QCommandLineParser& parser, Console& console)
{
    return withStructureFile(parser, console, [&](const QString&, const LoadedStructure& loaded) {
        const bool cslJson = loaded.document.form() == quillmere::DocumentForm::CslJson;
        const QString ok = (cslJson ? QStringLiteral("ok: a CSL-JSON bibliography of %1 sources\n")
                                    : QStringLiteral("ok: %1 sources\n"))
                               .arg(loaded.document.count());
        return console.deliver(outputPath(parser), ok.toUtf8());
    });
}

}  // namespace qmf
