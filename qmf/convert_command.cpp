#include "commands.h"
#include "structure_input.h"

#include "quillmere/interchange/interchange.h"

#include <QCommandLineParser>

namespace qmf {
namespace {

namespace interchange = quillmere::interchange;

const QString kTo = QStringLiteral("to");
const QString kFrom = QStringLiteral("from");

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
    parser.addOption({kFrom,
                      QStringLiteral("The format of IN, when its extension does not say "
                                     "it: %1.")
                          .arg(helpList(interchange::formatNames(false))),
                      QStringLiteral("FORMAT")});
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
    if (!to || !to->writable()) {
        return console.usageError(QStringLiteral("cannot write format '%1', expected %2")
                                      .arg(parser.value(kTo), interchange::formatNames(true)));
    }
    const interchange::InterchangeFormat* named = interchange::formatNamed(parser.value(kFrom));
    if (parser.isSet(kFrom) && !named) {
        return console.usageError(QStringLiteral("unknown format '%1', expected %2")
                                      .arg(parser.value(kFrom), interchange::formatNames(false)));
    }
    if (!parser.isSet(kFrom) && !interchange::formatForPath(*in)) {
        return console.usageError(
            QStringLiteral("cannot tell the format of %1 from its extension; give --from FORMAT")
                .arg(*in));
    }
    if (const ExitStatus refused = checkOutput(parser, {*in}, console))
        return refused;
    const auto bytes = readWholeFile(*in, interchange::kMaxInputBytes, console);
    if (!bytes)
        return FileUnusable;
    const interchange::InterchangeFormat* from =
        parser.isSet(kFrom) ? named : interchange::formatForFile(*in, *bytes);
    const interchange::ReadItems read = interchange::readItems(*bytes, *from);
    report(*in, read.problems, console);
    if (!read.readable)
        return FileUnusable;
    const interchange::WrittenItems written = interchange::writeItems(read.items, *to);
    const QString out = outputPath(parser);
    report(out.isEmpty() ? QStringLiteral("output") : out, written.problems, console);
    if (!written.written)
        return FileUnusable;
    return console.deliver(out, written.bytes);
}

}  // namespace qmf
