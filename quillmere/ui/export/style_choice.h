#pragma once

#include "quillmere/citation/styled_list.h"

#include <QSettings>
#include <QString>

#include <memory>

namespace quillmere {

// Where the window keeps what it remembers between runs: a file of the program's own (in
// ~/.config/Quillmere on Linux), named after the application so that tests keep theirs apart.
std::unique_ptr<QSettings> windowSettings();

// The reference style the window renders in: the built-in one (no file) or a CSL style file,
// with the language it speaks. The choice is remembered between runs.
class StyleChoice {
public:
    StyleChoice();
    ~StyleChoice();

    // Takes up the remembered choice. A style that has gone or no longer reads falls back to
    // the built-in one; the text says so, and is empty when nothing went wrong.
    QString restore();

    // Loads the style in `path` with the current language; on failure keeps the choice as it
    // was and gives the reason.
    QString chooseFile(const QString& path);
    void chooseBuiltIn();
    // `language` like "de-DE", or empty for the style's own.
    QString chooseLanguage(const QString& language);

    // The chosen style, or null for the built-in one.
    StyledList* list() const { return m_list.get(); }
    QString file() const { return m_file; }
    QString language() const { return m_language; }

private:
    QString load(const QString& path, const QString& language);
    void remember() const;

    std::unique_ptr<StyledList> m_list;
    QString m_file;
    QString m_language;
};

}  // namespace quillmere
