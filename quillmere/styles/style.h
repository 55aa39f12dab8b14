#pragma once

#include "locale_block.h"
#include "section_options.h"
#include "style_tree.h"

#include <QString>

#include <vector>

namespace quillmere::styles {

struct StyleResult;

// A CSL style compiled once: its macros, its cite and bibliography layouts with their options,
// and the locale blocks it carries. A dependent style is replaced by its parent, keeping its
// own default locale.
class Style {
public:
    // Reads `path`; a dependent style's parent is looked for in the same folder.
    static StyleResult fromFile(const QString& path);
    // `fileName` names the text in messages; `folder` is where a parent would be.
    static StyleResult fromText(const QByteArray& text, const QString& fileName,
                                const QString& folder = {});

    QString id, title;
    bool isNote = false;
    QString defaultLocale;
    Options options;  // the style element's attributes
    std::vector<Macro> macros;
    Section citation, bibliography;
    CitationOptions citationOptions;  // citation.options, read
    BibliographyOptions bibliographyOptions;
    std::vector<LocaleBlock> locales;  // the style's own <locale> elements
    bool rendersYearSuffix = false;  // else the suffix follows the first year rendered
};

struct StyleResult {
    std::optional<Style> style;
    QString error;  // "FILE:LINE: what is wrong" when there is no style
};

}  // namespace quillmere::styles
