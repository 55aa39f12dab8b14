// csl-suite: runs fixtures of the CSL processor test suite and reports each failure with its
// first difference, then "N passed, M failed".
#include "suite_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

using namespace quillmere::styles;

namespace {

// Expected citations carry "..[0] " or ">>[0] " to say which changed last; we compare the text.
QString normalized(const QString& text)
{
    // With the multiline option ^ matches at each line start, so markers on later lines are
    // rewritten too: "..[0] Doe" and ">>[0] Doe" both become "[0] Doe".
    static const QRegularExpression marker(QStringLiteral(R"(^(?:\.\.|>>)\[(\d+)\] )"),
                                           QRegularExpression::MultilineOption);
    QString out = text.trimmed();
    out.replace(marker, QStringLiteral("[\\1] "));
    return out;
}

QString firstDifference(const QString& expected, const QString& actual)
{
    // When one text is a prefix of the other, i stops at the shorter one's length, and that is the
    // position reported.
    qsizetype i = 0;
    while (i < expected.size() && i < actual.size() && expected.at(i) == actual.at(i))
        ++i;
    // The excerpt starts up to 20 characters before the difference: at 35 it covers 15 to 74, at 5
    // it starts at 0.
    const qsizetype from = std::max<qsizetype>(0, i - 20);
    auto around = [&](const QString& s) {
        return s.mid(from, 60).replace(u'\n', QStringLiteral("\\n"));
    };
    // Both excerpts go in through one arg() call, so a "%3" inside the expected text is not taken
    // for a placeholder.
    return QStringLiteral("at %1: expected \"%2\" got \"%3\"")
        .arg(i)
        .arg(around(expected), around(actual));
}

QHash<QString, QString> readSkips(const QString& path)
{
    QHash<QString, QString> skips;
    QFile file(path);
    // A list that cannot be opened gives an empty map, so nothing is skipped.
    if (!file.open(QIODevice::ReadOnly))
        return skips;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'#') || line.trimmed().isEmpty())
            continue;
        // Fields are split at the first tab, so a reason may hold further tabs. A name listed
        // twice keeps its last reason.
        skips.insert(line.section(u'\t', 0, 0).trimmed(), line.section(u'\t', 1).trimmed());
    }
    return skips;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QHash<QString, QString> skips;
    bool verbose = false;
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args.at(i) == u"--skip" && i + 1 < args.size()) {
            skips = readSkips(args.at(++i));
        } else if (args.at(i) == u"-v") {
            verbose = true;
        } else if (QFileInfo(args.at(i)).isDir()) {
            // Without the Subdirectories flag just the directory's own .txt files are taken.
            QDirIterator it(args.at(i), {QStringLiteral("*.txt")}, QDir::Files);
            while (it.hasNext())
                files << it.next();
        } else {
            files << args.at(i);
        }
    }
    if (files.isEmpty()) {
        QTextStream(stderr) << "usage: csl-suite [--skip FILE] [-v] PATH...\n";
        return 2;
    }
    // Directory iteration promises no order; sorting keeps reports of two runs comparable.
    std::sort(files.begin(), files.end());
    QTextStream out(stdout);
    int passed = 0, failed = 0;
    for (const QString& path : files) {
        QString error;
        // Reading comes before the skip lookup, so a listed fixture that cannot be read is
        // reported as FAIL.
        const auto fixture = readSuiteFixture(path, &error);
        const QString name = QFileInfo(path).completeBaseName();
        if (!fixture) {
            out << "FAIL " << name << ": " << error << '\n';
            ++failed;
            continue;
        }
        if (skips.contains(name)) {
            out << "SKIP " << name << ": " << skips.value(name) << '\n';
            ++failed;
            continue;
        }
        const QString actual = normalized(runSuiteFixture(*fixture, &error));
        const QString expected = normalized(fixture->sections.value(QStringLiteral("RESULT")));
        // An error fails the fixture even when the texts agree, and its message then replaces the
        // difference.
        if (error.isEmpty() && actual == expected) {
            ++passed;
            continue;
        }
        ++failed;
        out << "FAIL " << name << ": "
            << (error.isEmpty() ? firstDifference(expected, actual) : error) << '\n';
        if (verbose)
            out << "  expected:\n" << expected << "\n  actual:\n" << actual << '\n';
    }
    out << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
