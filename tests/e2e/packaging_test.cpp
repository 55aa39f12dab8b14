// What a user's machine gets: `cmake --install` into a prefix and the Debian package from
// `cpack -G DEB`, each checked with the system's own tools.
#include "support/file_contents.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

struct Result {
    int exitCode = -1;
    QByteArray output;
};

Result run(const QString& program, const QStringList& arguments, const QString& workingDir = {},
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start(program, arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAll()};
}

QString buildDir() { return QDir(qEnvironmentVariable("QUILLMERE_BIN_DIR")).absoluteFilePath(QStringLiteral("..")); }

QString quillmereBinary() { return QDir(qEnvironmentVariable("QUILLMERE_BIN_DIR")).filePath(QStringLiteral("quillmere")); }

TEST(Packaging, InstallPutsProgramsEntriesIconAndTheStructureFileType)
{
    QTemporaryDir prefix;
    const Result install = run(QStringLiteral("cmake"), {QStringLiteral("--install"), buildDir(),
                                                         QStringLiteral("--prefix"), prefix.path()});
    ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();

    const QDir root(prefix.path());
    for (const char* program : {"quillmere", "vistrel"}) {
        const QString entry = QStringLiteral("share/applications/%1.desktop").arg(QLatin1StringView(program));
        const QByteArray text = fileContents(root.filePath(entry));
        EXPECT_TRUE(text.contains(QByteArray("\nExec=") + program + '\n')) << entry.toStdString();
        EXPECT_TRUE(text.contains("\nIcon=quillmere\n")) << entry.toStdString();
        EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("bin/%1").arg(QLatin1StringView(program)))).isExecutable());
    }
    EXPECT_TRUE(QFile::exists(root.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/quillmere.svg"))));

    // shared-mime-info's own compiler accepts the type and maps the extension to it.
    const QString mime = root.filePath(QStringLiteral("share/mime"));
    const Result update = run(QStringLiteral("update-mime-database"), {mime});
    ASSERT_EQ(update.exitCode, 0) << update.output.toStdString();
    EXPECT_TRUE(fileContents(mime + QStringLiteral("/globs2")).contains("application/x-quillmere-structure:*.qmf"));
}

TEST(Packaging, QuillmereAnswersHelpAndVersionWithoutADisplay)
{
    // With no display to reach, the xcb platform ends the program before any window: only an
    // answer that comes before the application exists can succeed.
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    noDisplay.remove(QStringLiteral("DISPLAY"));
    noDisplay.remove(QStringLiteral("WAYLAND_DISPLAY"));
    noDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const struct {
        QStringList arguments;
        QByteArray start;
    } cases[] = {
        {{QStringLiteral("--help")}, "Usage: quillmere [options] [FILE.QMF]\n"},
        {{QStringLiteral("-h")}, "Usage: quillmere [options] [FILE.QMF]\n"},
        // Qt's own switches may stand before it.
        {{QStringLiteral("-stylesheet"), QStringLiteral("x.qss"), QStringLiteral("--help")}, "Usage: quillmere"},
        {{QStringLiteral("--version")}, "Quillmere 2.0\n"},
        {{QStringLiteral("-v")}, "Quillmere 2.0\n"},
    };
    for (const auto& c : cases) {
        const Result result = run(quillmereBinary(), c.arguments, {}, noDisplay);
        EXPECT_EQ(result.exitCode, 0) << c.arguments.join(u' ').toStdString() << ": " << result.output.toStdString();
        EXPECT_TRUE(result.output.startsWith(c.start)) << result.output.toStdString();
    }
    const QByteArray help = run(quillmereBinary(), {QStringLiteral("--help")}, {}, noDisplay).output;
    EXPECT_TRUE(help.contains("\n  FILE.QMF ")) << help.toStdString();
}

TEST(Packaging, QuillmereRefusesAWrongCommandLineBeforeItsWindow)
{
    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const struct {
        QStringList arguments;
        QByteArray message;
    } cases[] = {
        {{QStringLiteral("a.QMF"), QStringLiteral("b.QMF")}, "quillmere: give at most one structure file, not 2\n"},
        {{QStringLiteral("--bogus")}, "quillmere: Unknown option 'bogus'.\n"},
    };
    for (const auto& c : cases) {
        const Result result = run(quillmereBinary(), c.arguments, {}, offscreen);
        EXPECT_EQ(result.exitCode, 2) << result.output.toStdString();
        EXPECT_TRUE(result.output.contains(c.message + "'quillmere --help' describes the command line.\n"))
            << result.output.toStdString();
    }
}

TEST(Packaging, TheDebianPackageDeclaresItsDependenciesAndItsProgramRuns)
{
    QTemporaryDir work;
    const Result pack = run(QStringLiteral("cpack"), {QStringLiteral("-G"), QStringLiteral("DEB"),
                                                      QStringLiteral("-B"), work.path()},
                            buildDir());
    ASSERT_EQ(pack.exitCode, 0) << pack.output.toStdString();
    const QStringList debs = QDir(work.path()).entryList({QStringLiteral("*.deb")});
    ASSERT_EQ(debs.size(), 1);
    const QString deb = QDir(work.path()).filePath(debs.constFirst());

    const QByteArray depends =
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends")}).output;
    for (const char* needed : {"libqt6widgets6", "libqt6webenginewidgets6", "qt6-qpa-plugins", "fonts-liberation"})
        EXPECT_TRUE(depends.contains(needed)) << needed << " in " << depends.toStdString();
    const QByteArray contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb}).output;
    for (const char* path : {"./usr/bin/quillmere", "./usr/bin/vistrel", "./usr/share/applications/quillmere.desktop",
                             "./usr/share/mime/packages/quillmere-structure.xml"})
        EXPECT_TRUE(contents.contains(path)) << path;
    EXPECT_FALSE(contents.contains("libQt6")) << "Qt must come from the system, not the package";

    // The packaged program starts and shows its window on this display.
    const QString unpacked = work.filePath(QStringLiteral("root"));
    ASSERT_EQ(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, unpacked}).exitCode, 0);
    QProcess quillmere;
    quillmere.start(unpacked + QStringLiteral("/usr/bin/quillmere"), {});
    ASSERT_TRUE(quillmere.waitForStarted(5000));
    QByteArray window;
    for (int i = 0; i < 100 && window.isEmpty(); ++i) {
        QThread::msleep(100);
        window = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"),
                                                 QStringLiteral("^Quillmere 2\\.0 - Untitled\\*$")})
                     .output.trimmed();
    }
    EXPECT_FALSE(window.isEmpty());
    quillmere.kill();
    quillmere.waitForFinished(5000);
}

}  // namespace
