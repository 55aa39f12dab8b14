#pragma once

#include "quillmere/interchange/interchange_format.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace quillmere {

// A reference manager's format as the file dialogs offer it.
struct InterchangeFilter {
    QString caption;  // "BibTeX"
    QStringList extensions;  // ".bib", ".bibtex": lower case, with the dot
    const interchange::InterchangeFormat* format = nullptr;
};

// The formats that have extensions of their own, of those that can be read or of those that
// can be written, in the order the dialogs list them.
std::vector<InterchangeFilter> interchangeFilterList(bool writable);

// All readable formats' patterns in one filter, "Sources", then each on its own:
// "Sources|*.bib *.ris ...|BibTeX|*.bib *.bibtex|...".
QString sourceImportFilter();

// A filter's patterns as the dialog shows them: "*.bib *.bibtex".
QString filterPatterns(const QStringList& extensions);

}  // namespace quillmere
