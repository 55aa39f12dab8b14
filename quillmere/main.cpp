#include "quillmere/ui/main_window.h"
#include "toolkit/top_level_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmere"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));

    quillmere::MainWindow window;
    window.show();
    toolkit::centreOnScreen(&window);
    return app.exec();
}
