#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/statvfs.h>

// A small tmpfs of its own over a temporary folder, to see how writes behave when the disk is
// full. tmpfs hands out space a page at a time, so "room for all but the last byte" of N
// bytes is one page fewer than N needs, with N one byte past a page boundary.
class SmallTmpfs {
public:
    ~SmallTmpfs()
    {
        if (m_mounted)
            run(QStringLiteral("umount"), {m_dir.path()});
    }

    // False where mounting is impossible (it needs root).
    bool mount(const QString& size = QStringLiteral("400k"))
    {
        m_mounted = m_dir.isValid()
                    && run(QStringLiteral("mount"),
                           {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                            QStringLiteral("size=") + size, QStringLiteral("tmpfs"), m_dir.path()});
        return m_mounted;
    }

    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // The unit tmpfs hands out: the machine's page.
    qint64 pageSize() const { return statistics().f_bsize; }
    qint64 pagesFor(qint64 bytes) const { return (bytes + pageSize() - 1) / pageSize(); }
    qint64 freePages() const { return qint64(statistics().f_bavail); }

    // Fills the file system with a filler file until exactly `pages` pages are free; false
    // when it already had fewer.
    bool leaveFreePages(qint64 pages)
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.remove() && filler.exists())
            return false;
        const qint64 toFill = freePages() - pages;
        if (toFill < 0 || !filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray page(pageSize(), 'f');
        for (qint64 i = 0; i < toFill; ++i) {
            if (filler.write(page) != page.size())
                return false;
        }
        filler.close();
        return freePages() == pages;
    }

    void removeFiller() { QFile::remove(filePath(QStringLiteral("filler"))); }

    // The folder's entries other than the filler, hidden ones too.
    QStringList entries() const
    {
        QStringList names = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral("filler"));
        return names;
    }

private:
    struct statvfs statistics() const
    {
        struct statvfs status {};
        ::statvfs(QFile::encodeName(m_dir.path()).constData(), &status);
        return status;
    }

    static bool run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }

    QTemporaryDir m_dir;
    bool m_mounted = false;
};
