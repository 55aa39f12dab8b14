// What a user's machine gets: `cmake --install` into a prefix and the Debian packages from
// `cpack -G DEB`, each checked with the system's own tools.
#include "support/fixtures/file_contents.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// How a program ended and what it printed. The exit code stays -1 unless a normal exit sets it.
struct Result {
    int exitCode = -1;
    QByteArray output;
};

// Runs a program to its end and returns its result; a name without a path is looked up on PATH.
// The caller is blocked meanwhile, for at most 120 seconds.
Result run(const QString& program, const QStringList& arguments, const QString& workingDir = {},
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    // Errors go into the same output as normal text, so a failed expectation can print them and
    // the tests of refused command lines can search them.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    // Without a directory the program runs in that of the test itself.
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start(program, arguments);
    process.waitForFinished(120000);
    // After a crash exitCode() has no meaning, so -1 stands in for it; no expectation here accepts
    // that value.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAll()};
}

// The build tree is the parent of the directory that holds the programs. QUILLMERE_BIN_DIR must be
// set: an empty value makes QDir use the current directory.
QString buildDir()
{
    return QDir(qEnvironmentVariable("QUILLMERE_BIN_DIR")).absoluteFilePath(QStringLiteral(".."));
}

QString quillmereBinary()
{
    return QDir(qEnvironmentVariable("QUILLMERE_BIN_DIR")).filePath(QStringLiteral("quillmere"));
}

// A manual page as man itself lays it out, as plain text; wide enough that no line is broken
// or justified.
QByteArray renderedManPage(const QString& page)
{
    // Starts from the full environment, because man needs PATH and the locale; a new empty one
    // would drop them.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("250"));
    // With -l man reads the given file and does not search its own page directories, so a page
    // already installed on the machine cannot be taken instead.
    const Result man = run(QStringLiteral("man"), {QStringLiteral("-l"), page}, {}, environment);
    // A page that man cannot read comes back empty, and the searches for its sections then fail.
    return man.exitCode == 0 ? man.output : QByteArray();
}

TEST(Packaging, InstallPutsProgramsEntriesIconsManualPagesAndTheStructureFileType)
{
    QTemporaryDir prefix;
    const Result install =
        run(QStringLiteral("cmake"),
            {QStringLiteral("--install"), buildDir(), QStringLiteral("--prefix"), prefix.path()});
    // Nothing below can hold without the installed files, so the test ends here on failure.
    ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();

    const QDir root(prefix.path());
    for (const char* program : {"quillmere", "qmf", "vistrel"})
        EXPECT_TRUE(
            QFileInfo(root.filePath(QStringLiteral("bin/%1").arg(QLatin1StringView(program))))
                .isExecutable())
            << program;
    // qmf is left out: it is installed as a program and manual page, without a desktop entry or an
    // icon.
    for (const char* program : {"quillmere", "vistrel"}) {
        const QString entry =
            QStringLiteral("share/applications/%1.desktop").arg(QLatin1StringView(program));
        const Result valid = run(QStringLiteral("desktop-file-validate"), {root.filePath(entry)});
        EXPECT_EQ(valid.exitCode, 0) << valid.output.toStdString();
        // The line breaks on both sides make this match the whole line, so a longer icon name
        // would not pass.
        EXPECT_TRUE(
            fileContents(root.filePath(entry)).contains(QByteArray("\nIcon=") + program + '\n'))
            << entry.toStdString();
        EXPECT_TRUE(
            QFile::exists(root.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg")
                                            .arg(QLatin1StringView(program)))));
    }
    const QByteArray vistrelEntry =
        fileContents(root.filePath(QStringLiteral("share/applications/vistrel.desktop")));
    // The line ends right after the program name: unlike quillmere's entry, this one is passed no
    // file.
    EXPECT_TRUE(vistrelEntry.contains("\nExec=vistrel\n"));

    // A file manager opens a structure file with Quillmere: the entry passes the file on, and
    // the desktop database maps the file type to the entry.
    const QString applications = root.filePath(QStringLiteral("share/applications"));
    EXPECT_TRUE(fileContents(applications + QStringLiteral("/quillmere.desktop"))
                    .contains("\nExec=quillmere %f\n"));
    // The tool writes mimeinfo.cache into the directory from the entries it finds there, so it has
    // to run before the cache is read.
    ASSERT_EQ(run(QStringLiteral("update-desktop-database"), {applications}).exitCode, 0);
    EXPECT_TRUE(fileContents(applications + QStringLiteral("/mimeinfo.cache"))
                    .contains("\napplication/x-quillmere-structure=quillmere.desktop;\n"));

    // shared-mime-info's own compiler accepts the type and maps the extension to it.
    const QString mime = root.filePath(QStringLiteral("share/mime"));
    // Builds the lookup files, globs2 among them, from the installed type description; they do not
    // exist before this step.
    const Result update = run(QStringLiteral("update-mime-database"), {mime});
    ASSERT_EQ(update.exitCode, 0) << update.output.toStdString();
    // A line in globs2 starts with a weight, so the search begins at the type name.
    EXPECT_TRUE(fileContents(mime + QStringLiteral("/globs2"))
                    .contains("application/x-quillmere-structure:*.qmf"));

    // man reads every page; qmf's has a section for each command, from that command's help.
    const auto page = [&](const char* program) {
        return renderedManPage(root.filePath(
            QStringLiteral("share/man/man1/%1.1.gz").arg(QLatin1StringView(program))));
    };
    // quillmere's describes the window beside its command line.
    const QByteArray quillmere = page("quillmere");
    EXPECT_TRUE(quillmere.contains("quillmere [options] [FILE.QMF]"));
    // The spaces and line breaks follow man's layout: section headings start at the margin,
    // subheadings are indented by three and text by seven. A heading is thus told apart from the
    // same words inside a paragraph.
    for (const char* section :
         {"\nTHE WINDOW\n", "\nMENUS AND SHORTCUTS\n", "\n   Style\n", "\nIMPORT AND EXPORT\n",
          "\nBIBLIOGRAPHY FILES\n", "\n   CSL-JSON bibliographies (.json)\n",
          "\nFILES\n       ~/.config/Quillmere/Quillmere.conf\n"})
        EXPECT_TRUE(quillmere.contains(section)) << section << " in\n" << quillmere.toStdString();
    EXPECT_TRUE(quillmere.contains("Ctrl+Shift+K")) << quillmere.toStdString();
    EXPECT_TRUE(page("vistrel").contains("--server <URL>"));
    const QByteArray qmf = page("qmf");
    EXPECT_TRUE(qmf.contains("\nNAME\n       qmf - ")) << qmf.toStdString();
    // Each text spans a heading and the first line below it, which shows that the usage line
    // stands under its own command.
    for (const char* section :
         {"QMF EXPORT\n       qmf export FILE [--format",
          "QMF IMPORT\n       qmf import IN [-o OUT]", "QMF CHECK\n       qmf check FILE",
          "QMF DUMP\n       qmf dump FILE"})
        EXPECT_TRUE(qmf.contains(section)) << section << " in\n" << qmf.toStdString();
    EXPECT_TRUE(
        qmf.contains("--force\n              Replace FILE also when it is a structure file."));

    // Each package's documentation: the licence statement and a changelog that dpkg reads.
    for (const char* package : {"quillmere", "vistrel"}) {
        const QString doc =
            root.filePath(QStringLiteral("share/doc/%1/").arg(QLatin1StringView(package)));
        EXPECT_TRUE(
            fileContents(doc + QStringLiteral("copyright"))
                .startsWith(
                    "Format: "
                    "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
        // The path is passed as the argument after the script and becomes $0 there, so the shell
        // does not parse it as code. The pipeline's exit code is that of dpkg-parsechangelog,
        // which reads the changelog from standard input.
        const Result changelog =
            run(QStringLiteral("sh"),
                {QStringLiteral("-c"), QStringLiteral("gzip -dc \"$0\" | dpkg-parsechangelog -l -"),
                 doc + QStringLiteral("changelog.gz")});
        EXPECT_EQ(changelog.exitCode, 0) << changelog.output.toStdString();
        // Both packages are built from the one source, so vistrel's changelog names quillmere too.
        EXPECT_TRUE(changelog.output.startsWith("Source: quillmere\n"))
            << changelog.output.toStdString();
    }
}

TEST(Packaging, QuillmereAnswersHelpAndVersionWithoutADisplay)
{
    // With no display to reach, the xcb platform ends the program before any window: only an
    // answer that comes before the application exists can succeed.
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    // Both variables have to go, so that neither an X11 nor a Wayland display is offered to the
    // program.
    noDisplay.remove(QStringLiteral("DISPLAY"));
    noDisplay.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Set outright, since a platform such as offscreen taken from the test's own environment would
    // start without a display and prove nothing.
    noDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const struct {
        QStringList arguments;
        QByteArray start;
    } cases[] = {
        {{QStringLiteral("--help")}, "Usage: quillmere [options] [FILE.QMF]\n"},
        {{QStringLiteral("-h")}, "Usage: quillmere [options] [FILE.QMF]\n"},
        // Qt's own switches may stand before it.
        {{QStringLiteral("-stylesheet"), QStringLiteral("x.qss"), QStringLiteral("--help")},
         "Usage: quillmere"},
        {{QStringLiteral("--version")}, "Quillmere 2.0\n"},
        {{QStringLiteral("-v")}, "Quillmere 2.0\n"},
    };
    for (const auto& c : cases) {
        const Result result = run(quillmereBinary(), c.arguments, {}, noDisplay);
        EXPECT_EQ(result.exitCode, 0)
            << c.arguments.join(u' ').toStdString() << ": " << result.output.toStdString();
        // startsWith() also shows that nothing, such as a platform warning, was printed before the
        // answer.
        EXPECT_TRUE(result.output.startsWith(c.start)) << result.output.toStdString();
    }
    const QByteArray help =
        run(quillmereBinary(), {QStringLiteral("--help")}, {}, noDisplay).output;
    // The argument has its own entry in the help, indented by two, besides its place in the usage
    // line.
    EXPECT_TRUE(help.contains("\n  FILE.QMF ")) << help.toStdString();
}

TEST(Packaging, QuillmereRefusesAWrongCommandLineBeforeItsWindow)
{
    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    // The offscreen platform needs no display, so a refusal here cannot come from a missing one.
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const struct {
        QStringList arguments;
        QByteArray message;
    } cases[] = {
        {{QStringLiteral("a.QMF"), QStringLiteral("b.QMF")},
         "quillmere: give at most one structure file, not 2\n"},
        {{QStringLiteral("--bogus")}, "quillmere: Unknown option 'bogus'.\n"},
    };
    for (const auto& c : cases) {
        const Result result = run(quillmereBinary(), c.arguments, {}, offscreen);
        // Exit code 2 tells a wrong command line from a crash, which run() reports as -1.
        EXPECT_EQ(result.exitCode, 2) << result.output.toStdString();
        // The reason and the pointer to --help must follow each other directly. Other text may
        // stand around them, because the output also holds what Qt itself prints.
        EXPECT_TRUE(
            result.output.contains(c.message + "'quillmere --help' describes the command line.\n"))
            << result.output.toStdString();
    }
}

// What one package must hold and what it must not. Dependencies are searched for as parts of the
// Depends field, so versions and further entries may stand beside them; refusedDependency must not
// occur there even as part of a name.
struct PackageExpectation {
    const char* name;
    std::vector<const char*> depends;
    std::vector<const char*> paths;
    std::vector<const char*> absent;
    const char* refusedDependency;
};

TEST(Packaging, TheDebianPackagesSplitTheWebEngineOffAndQuillmereRuns)
{
    QTemporaryDir work;
    // cpack reads its configuration from the directory it runs in, hence the build directory; -B
    // sends the packages to the temporary one.
    const Result pack =
        run(QStringLiteral("cpack"),
            {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), work.path()},
            buildDir());
    ASSERT_EQ(pack.exitCode, 0) << pack.output.toStdString();
    const QDir dir(work.path());
    // Exactly two: a further package would mean that the split into components had changed.
    ASSERT_EQ(dir.entryList({QStringLiteral("*.deb")}).size(), 2)
        << dir.entryList().join(u' ').toStdString();

    // The two rows exclude each other: programs listed under paths in one are listed under absent
    // in the other. "webengine" also matches libqt6webenginewidgets6, the library that vistrel has
    // to depend on.
    const PackageExpectation packages[] = {
        {.name = "quillmere",
         .depends = {"libqt6widgets6", "qt6-qpa-plugins", "fonts-liberation",
                     "citation-style-language-styles", "citation-style-language-locales"},
         .paths = {"./usr/bin/quillmere", "./usr/bin/qmf",
                   "./usr/share/applications/quillmere.desktop",
                   "./usr/share/icons/hicolor/scalable/apps/quillmere.svg",
                   "./usr/share/mime/packages/quillmere-structure.xml",
                   "./usr/share/man/man1/quillmere.1.gz", "./usr/share/man/man1/qmf.1.gz",
                   "./usr/share/doc/quillmere/copyright", "./usr/share/doc/quillmere/changelog.gz"},
         .absent = {"./usr/bin/vistrel"},
         .refusedDependency = "webengine"},
        {.name = "vistrel",
         .depends = {"libqt6webenginewidgets6", "qt6-qpa-plugins"},
         .paths = {"./usr/bin/vistrel", "./usr/share/applications/vistrel.desktop",
                   "./usr/share/icons/hicolor/scalable/apps/vistrel.svg",
                   "./usr/share/man/man1/vistrel.1.gz", "./usr/share/doc/vistrel/copyright",
                   "./usr/share/doc/vistrel/changelog.gz"},
         .absent = {"./usr/bin/quillmere", "./usr/bin/qmf"},
         .refusedDependency = "quillmere"},
    };
    QStringList debs;
    for (const PackageExpectation& expected : packages) {
        // The underscore ends the package name in a Debian file name, so the pattern does not take
        // a package whose name merely starts the same.
        const QStringList found =
            dir.entryList({QStringLiteral("%1_*.deb").arg(QLatin1StringView(expected.name))});
        ASSERT_EQ(found.size(), 1) << expected.name;
        const QString deb = dir.filePath(found.constFirst());
        // Keeps the order of the table, quillmere first; the unpacking below takes the first
        // entry.
        debs.append(deb);
        const QByteArray depends =
            run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends")})
                .output;
        for (const char* needed : expected.depends)
            EXPECT_TRUE(depends.contains(needed)) << needed << " in " << depends.toStdString();
        const QByteArray contents =
            run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb}).output;
        // A path ends its line in the listing, so the line break rules out a longer path that
        // starts the same.
        for (const char* path : expected.paths)
            EXPECT_TRUE(contents.contains(QByteArray(path) + '\n'))
                << path << " in " << expected.name;
        EXPECT_FALSE(depends.contains(expected.refusedDependency)) << depends.toStdString();
        // Searched without the line break, so a longer path that starts this way is refused as
        // well.
        for (const char* path : expected.absent)
            EXPECT_FALSE(contents.contains(path)) << path << " in " << expected.name;
        EXPECT_FALSE(contents.contains("libQt6"))
            << "Qt must come from the system, not the package";
    }

    // Debian's own checker finds no error and nothing it warns of.
    const Result lintian = run(QStringLiteral("lintian"), debs);
    // Lintian marks errors with E and warnings with W; its milder remarks are let through. The
    // exit code is not looked at.
    for (const QByteArray& line : lintian.output.split('\n'))
        EXPECT_FALSE(line.startsWith("E: ") || line.startsWith("W: ")) << line.toStdString();

    // The packaged program starts and shows its window on this display.
    const QString unpacked = work.filePath(QStringLiteral("root"));
    // Unpacks the files without installing them, which needs no root rights and leaves the
    // machine's package database alone.
    ASSERT_EQ(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), debs.constFirst(), unpacked})
                  .exitCode,
              0);
    QProcess quillmere;
    quillmere.start(unpacked + QStringLiteral("/usr/bin/quillmere"), {});
    ASSERT_TRUE(quillmere.waitForStarted(5000));
    // xdotool prints the number of each matching window, so empty output means that there is none
    // yet. It takes the name as a regular expression, which is why the dot and the star are
    // escaped.
    const auto windowShown = [] {
        return !run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"),
                                                QStringLiteral("^Quillmere 2\\.0 - Untitled\\*$")})
                    .output.trimmed()
                    .isEmpty();
    };
    // The window appears some time after the process starts, so the search is repeated. On failure
    // the end of the program's error output is shown.
    EXPECT_TRUE(waitUntil(windowShown))
        << quillmere.readAllStandardError().right(4000).toStdString();
    quillmere.kill();
    // Waits for the killed process to end before the QProcess object and the directory it was
    // unpacked into are destroyed.
    quillmere.waitForFinished(5000);
}

}  // namespace
