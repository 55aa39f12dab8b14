#pragma once

#include "locale.h"
#include "style.h"

#include <QString>
#include <QStringList>

namespace quillmere::styles {

// The folder Debian installs the CSL locales into.
QString defaultLocaleFolder();

// The locale a style renders in: `language` (or the style's default, or en-US) from the
// locale files in `folder`, its primary dialect and en-US beneath it, the style's own locale
// blocks above. A missing file adds a warning and falls back.
Locale loadLocale(const Style& style, const QString& language, const QString& folder,
                  QStringList* warnings = nullptr);

// Locale files are read once a process; this forgets them, so that the next load reads again.
void forgetLocaleFiles();

}  // namespace quillmere::styles
