#pragma once

#include <QFont>

namespace quillmere {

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
