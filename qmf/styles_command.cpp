/*
 * Lists the installed styles as lines of id, tab and title, narrowed by an optional word. The
 * arguments and the output choice are checked before the style folder is read, so a refused call
 * does no work.
 */
#include "commands.h"

#include "quillmere/styles/style_catalogue.h"

#include <QCommandLineParser>

namespace qmf {

void addStylesOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("WORD"),
                                 QStringLiteral("Only styles whose id or title has this word."),
                                 QStringLiteral("[WORD]"));
    addOutputOptions(parser);
}

ExitStatus runStyles(const QCommandLineParser& parser, Console& console)
{
    const QStringList words = parser.positionalArguments();
    if (words.size() > 1)
        return console.usageError(QStringLiteral("one word expected, %1 given").arg(words.size()));
    // A non-zero status is a refusal and becomes the command's own result.
    if (const ExitStatus refused = checkOutput(parser, {}, console))
        return refused;
    const QString word = words.isEmpty() ? QString() : words.first();
    QString out;
    for (const auto& style :
         quillmere::styles::installedStyles(quillmere::styles::defaultStyleFolder())) {
        if (!word.isEmpty() && !style.id.contains(word, Qt::CaseInsensitive)
            && !style.title.contains(word, Qt::CaseInsensitive))
            continue;
        // When no style matches, `out` stays empty and is still delivered.
        out += style.id + u'\t' + style.title + u'\n';
    }
    return console.deliver(outputPath(parser), out.toUtf8());
}

}  // namespace qmf
