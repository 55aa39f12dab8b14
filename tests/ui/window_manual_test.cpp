// The manual page as man lays it out, held to the window it describes: every menu entry the
// window has, with its shortcut, is named there as the menu names it.
#include "quillmere/ui/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>

namespace {

QString renderedManual()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("250"));
    QProcess man;
    man.setProcessEnvironment(environment);
    man.start(QStringLiteral("man"),
              {QStringLiteral("-l"),
               QDir(qEnvironmentVariable("QUILLMERE_BIN_DIR"))
                   .filePath(QStringLiteral("../packaging/man/quillmere.1.gz"))});
    if (!man.waitForFinished(30000) || man.exitCode() != 0)
        return {};
    // Lines filled to the width may still carry a run of blanks.
    return QString::fromUtf8(man.readAllStandardOutput()).simplified();
}

// "Copy Whole Bibliography (Ctrl+Shift+C)", or the caption alone for an entry without a
// shortcut; what a menu lists as it opens (recent files, languages) is not named one by one.
void collectEntries(const QMenu* menu, QStringList& entries)
{
    for (const QAction* action : menu->actions()) {
        QString caption = action->text();
        caption.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&');
        caption.replace(u'\x01', u'&');
        if (caption.isEmpty())
            continue;
        const QKeySequence keys = action->shortcut();
        entries << (keys.isEmpty()
                        ? caption
                        : QStringLiteral("%1 (%2)").arg(caption,
                                                        keys.toString(QKeySequence::PortableText)));
        const QMenu* submenu = action->menu();
        if (submenu && submenu->objectName() != u"MnOpenRecent"
            && submenu->objectName() != u"MnStyleLanguage")
            collectEntries(submenu, entries);
    }
}

TEST(WindowManual, NamesEveryMenuEntryWithItsShortcut)
{
    const QString manual = renderedManual();
    ASSERT_FALSE(manual.isEmpty()) << "man could not lay out the manual page";
    for (const char* section : {"THE WINDOW", "MENUS AND SHORTCUTS", "IMPORT AND EXPORT",
                                "BIBLIOGRAPHY FILES", "FILES ~/.config/Quillmere/Quillmere.conf"})
        EXPECT_TRUE(manual.contains(QString::fromLatin1(section))) << section;

    quillmere::MainWindow window;
    QStringList entries;
    for (const QAction* title : window.menuBar()->actions()) {
        ASSERT_NE(title->menu(), nullptr);
        collectEntries(title->menu(), entries);
    }
    ASSERT_GT(entries.size(), 20);
    for (const QString& entry : entries)
        EXPECT_TRUE(manual.contains(entry))
            << "the manual page names no \"" << entry.toStdString() << "\"";
}

}  // namespace
