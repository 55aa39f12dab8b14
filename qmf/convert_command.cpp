/*
 * Converts one bibliography from one format to another by way of a list of items in memory:
 * readItems makes the items from the file's bytes and writeItems makes the new bytes from them.
 * Options and formats are checked before the file is read, and mistakes there give WrongUsage; a
 * failed read or write later gives FileUnusable. Problems met on either side are reported, but
 * they end the command only when nothing usable results.
 */
#include "bibliography_input.h"
#include "commands.h"
#include "structure_input.h"

#include "quillmere/interchange/interchange.h"

#include <QCommandLineParser>

namespace qmf {
namespace {

namespace interchange = quillmere::interchange;

const QString kTo = QStringLiteral("to");

// Writes one message for each problem, so an empty list prints nothing. It does not decide whether
// the command goes on.
void report(const QString& subject, const QList<interchange::InterchangeProblem>& problems,
            Console& console)
{
    for (const interchange::InterchangeProblem& problem : problems)
        console.message(subject, interchange::describeProblem(problem));
}

}  // namespace

void addConvertOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("IN"), QStringLiteral("The bibliography to read."));
    parser.addOption(
        {kTo,
         QStringLiteral("The format to write: %1.").arg(helpList(interchange::formatNames(true))),
         QStringLiteral("FORMAT")});
    addFromOption(parser, QStringLiteral("when its extension does not say it"));
    addOutputOptions(parser);
}

ExitStatus runConvert(const QCommandLineParser& parser, Console& console)
{
    const auto in = singleFileArgument(parser, console);
    if (!in)
        return WrongUsage;
    if (!parser.isSet(kTo))
        return console.usageError(QStringLiteral("convert needs --to FORMAT"));
    const interchange::InterchangeFormat* to = interchange::formatNamed(parser.value(kTo));
    // A known format that can only be read is refused like an unknown name.
    if (!to || !to->writable()) {
        return console.usageError(QStringLiteral("cannot write format '%1', expected %2")
                                      .arg(parser.value(kTo), interchange::formatNames(true)));
    }
    // There are two levels here: an empty optional means a wrong --from, while a null format
    // inside it means that none was named.
    const auto named = fromOption(parser, console);
    if (!named)
        return WrongUsage;
    if (!*named && !interchange::formatForPath(*in)) {
        return console.usageError(
            QStringLiteral("cannot tell the format of %1 from its extension; give --from FORMAT")
                .arg(*in));
    }
    if (const ExitStatus refused = checkOutput(parser, {*in}, console))
        return refused;
    const auto bytes = readWholeFile(*in, interchange::kMaxInputBytes, console);
    if (!bytes)
        return FileUnusable;
    // A format named with --from wins. Otherwise the choice is made from path and bytes together,
    // and the dereference below counts on the extension check above.
    const InterchangeFormat* from = *named ? *named : interchange::formatForFile(*in, *bytes);
    const interchange::ReadItems read = interchange::readItems(*bytes, *from);
    // Reported before the test, so that a read that fails still shows its problems.
    report(*in, read.problems, console);
    if (!read.readable)
        return FileUnusable;
    const interchange::WrittenItems written = interchange::writeItems(read.items, *to);
    const QString out = outputPath(parser);
    // Without an output path there is no file to name, so the messages carry "output" as their
    // subject.
    report(out.isEmpty() ? QStringLiteral("output") : out, written.problems, console);
    if (!written.written)
        return FileUnusable;
    return console.deliver(out, written.bytes);
}

}  // namespace qmf
