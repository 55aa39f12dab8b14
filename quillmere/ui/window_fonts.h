#pragma once

#include <QFont>

namespace quillmere {

// Reads the system's font configuration on a thread of its own while the application and the
// window are being built, so that the window's first font does not wait for all of it. Called
// before QApplication exists, by startWindowApplication; the window's fonts wait for the
// reading to end before Qt first asks the configuration anything.
void readFontConfigurationAhead();

// The window's default face, MS Sans Serif 8.25 pt; where it is missing, a metric-alike
// sans serif stands in so the twip-placed texts still fit their controls.
QFont windowFont(double pointSize = 8.25, bool bold = false);

// Qt's text boxes lay out their empty text in the application's font while they are built,
// before they take the font of their window, so the face of a font the window never shows
// would be matched and loaded for that alone. While this lives, the application's font is the
// window's, whose face is loaded already. Windows such as menus keep the application's font
// they are built with: build none meanwhile.
class TextBoxesBuiltInWindowFont {
public:
    TextBoxesBuiltInWindowFont();
    ~TextBoxesBuiltInWindowFont();
    TextBoxesBuiltInWindowFont(const TextBoxesBuiltInWindowFont&) = delete;
    TextBoxesBuiltInWindowFont& operator=(const TextBoxesBuiltInWindowFont&) = delete;

private:
    QFont m_applicationFont;
};

}  // namespace quillmere
