#pragma once

#include "toolkit/file_dialog.h"

#include <QObject>

#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QWidget;

namespace quillmere {

class StyleChoice;
class StyleDialog;

// The "Style" menu: the built-in style, the well-known styles, "Other Style…" (every
// installed style), "From File…" (a .csl of the user's own) and the "Language" submenu. Its
// checks follow the choice; after every change it calls `changed`.
class StyleMenu : public QObject {
    Q_OBJECT
public:
    StyleMenu(QMenuBar* bar, StyleChoice& choice, QWidget* window, std::function<void()> changed);

    // The style dialog while it is open, for tests that drive it.
    StyleDialog* dialog() const { return m_dialog; }

private:
    void buildLanguages(QMenu* menu);
    void chooseFile(const QString& path);
    void showOtherStyles();
    void showFromFile();
    void showChecks();

    StyleChoice& m_choice;
    QWidget* m_window;
    std::function<void()> m_changed;
    QActionGroup* m_styles;
    QActionGroup* m_languages;
    QAction* m_builtIn = nullptr;
    StyleDialog* m_dialog = nullptr;
    toolkit::FileDialog m_fileDialog;
};

}  // namespace quillmere
