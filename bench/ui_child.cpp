#include "ui_child.h"

#include "quillmere/ui/main_window.h"
#include "toolkit/top_level_window.h"

#include <QApplication>
#include <QTextEdit>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace ui_bench {
namespace {

// A time on the steady clock, which parent and child share, as seconds.
double steadySeconds(std::chrono::steady_clock::time_point time)
{
    return std::chrono::duration<double>(time.time_since_epoch()).count();
}

const char* momentArgument(Moment moment)
{
    return moment == Moment::FirstFrame ? "frame" : "preview";
}

// Once the watched widget has been painted (the preview: with a source in it), and with it
// the whole frame it belongs to, tells the time on the steady clock on standard output, the
// parent's end of a pipe, and ends the process: what the system then does to take the
// process down is not the user's wait.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(const QTextEdit* preview)
        : m_preview(preview)
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && (!m_preview || !m_preview->document()->isEmpty()))
            QTimer::singleShot(0, [] {
                std::printf("%.9f\n", steadySeconds(std::chrono::steady_clock::now()));
                std::fflush(stdout);
                std::_Exit(0);
            });
        return false;
    }

private:
    const QTextEdit* m_preview;
};

}  // namespace

std::optional<double> millisecondsUntil(Moment moment, const std::string& platform,
                                        const std::string& file)
{
    int pipeEnds[2] = {-1, -1};
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
        execl("/proc/self/exe", "ui_bench", "child", momentArgument(moment),
              file.empty() ? "-" : file.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(pipeEnds[1]);
    char text[64] = {};
    const ssize_t got = pid > 0 ? read(pipeEnds[0], text, sizeof text - 1) : -1;
    close(pipeEnds[0]);
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid || got <= 0 || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return (std::strtod(text, nullptr) - steadySeconds(started)) * 1000;
}

int childMain(int argc, char** argv)
{
    if (argc != 4 || std::strcmp(argv[1], "child") != 0)
        return -1;
    const bool untilPreview = std::strcmp(argv[2], "preview") == 0;
    const QString file =
        std::strcmp(argv[3], "-") == 0 ? QString() : QString::fromLocal8Bit(argv[3]);

    // From here on as Quillmere's main() starts the window.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmere"));
    QApplication::setOrganizationName(QStringLiteral("Quillmere"));
    quillmere::MainWindow window;
    auto* preview = window.findChild<QTextEdit*>(QStringLiteral("SourcePreview"));
    PaintWatch watch(untilPreview ? preview : nullptr);
    if (untilPreview)
        preview->viewport()->installEventFilter(&watch);
    else
        window.installEventFilter(&watch);
    window.show();
    toolkit::centreOnScreen(&window);
    if (!file.isEmpty())
        window.openStructureFile(file);
    // A moment that never comes fails the run instead of holding it.
    QTimer::singleShot(10'000, [] { std::_Exit(3); });
    return QApplication::exec();
}

}  // namespace ui_bench
