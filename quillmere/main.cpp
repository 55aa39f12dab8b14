#include "toolkit/top_level_window.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmere"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));

    // Placeholder until the editor window lands.
    QMainWindow window;
    window.setObjectName(QStringLiteral("frmQuillmere"));
    window.setWindowTitle(QStringLiteral("Quillmere 2.0 - Untitled*"));
    toolkit::applyWindowStyle(&window, {.minimizeBox = true}, QSize(9690, 6225));
    window.show();
    toolkit::centreOnScreen(&window);
    return app.exec();
}
