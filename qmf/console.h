#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace qmf {

// What the process tells its caller when it ends.
enum ExitStatus : int {
    Success = 0,
    FileUnusable = 1,  // a file that cannot be read, written or used as it stands
    WrongUsage = 2,  // an unknown command, option or value, a missing argument
};

// Standard output and standard error of one run. Messages go to standard error as
// "qmf: SUBJECT: reason", so that a user sees at once which file a problem belongs to.
class Console {
public:
    Console(QIODevice& out, QIODevice& err)
        : m_out(out)
        , m_err(err)
    {
    }

    // One line "qmf: subject: reason" (or "qmf: reason" without a subject).
    void message(const QString& subject, const QString& reason);
    // A wrong command line: the reason with a pointer to the help; gives WrongUsage.
    ExitStatus usageError(const QString& reason);

    // Writes `bytes` to standard output (`path` empty or "-"), or else to the file at `path`,
    // which is replaced only once every byte has reached the disk. A path that holds
    // something other than a regular file (a device, a FIFO, a directory) is refused. A
    // failure is reported here and gives FileUnusable.
    ExitStatus deliver(const QString& path, const QByteArray& bytes);

    // Whether standard output is a terminal, where binary bytes would only garble the screen.
    bool outputIsTerminal() const;

private:
    QIODevice& m_out;
    QIODevice& m_err;
};

}  // namespace qmf
