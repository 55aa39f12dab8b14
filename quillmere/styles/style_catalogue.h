#pragma once

#include <QString>

#include <vector>

namespace quillmere::styles {

// The folder Debian installs the CSL styles into.
QString defaultStyleFolder();

struct StyleEntry {
    QString id;  // the file name without .csl: "apa"
    QString title;
};

// Every style in `folder` and its dependent/ folder, sorted by id; each file is read only as
// far as its title.
std::vector<StyleEntry> installedStyles(const QString& folder);

// The file a style argument names: an existing path, or an installed style's id. Empty when
// neither exists.
QString resolveStyle(const QString& idOrPath, const QString& folder);

}  // namespace quillmere::styles
