#pragma once

#include <QString>

namespace quillmere {

// The file dialog's filters for the reference managers' formats: "BibTeX|*.bib *.bibtex|..."
// of those that can be read, or of those that can be written.
QString interchangeFilters(bool writable);

// All readable formats' patterns in one filter, "Sources", then each on its own.
QString sourceImportFilter();

}  // namespace quillmere
