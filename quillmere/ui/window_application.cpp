#include "window_application.h"

#include "window_fonts.h"

#include "toolkit/banded_style.h"

namespace quillmere {

std::unique_ptr<QApplication> startWindowApplication(int& argc, char** argv)
{
    readFontConfigurationAhead();
    auto application = std::make_unique<QApplication>(argc, argv);
    toolkit::drawInBands();
    return application;
}

}  // namespace quillmere
