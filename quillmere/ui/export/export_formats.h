#pragma once

#include "quillmere/interchange/interchange_format.h"
#include "toolkit/file_dialog.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace quillmere {

// How a format of Export Bibliography… is written.
enum class ExportWriter { Rtf, OpenDocumentText, Html, PlainText, Interchange };

struct ExportFormat {
    QString caption;  // "Rich Text Format"
    QStringList extensions;  // ".rtf": lower case, with the dot; a name without one gets the first
    ExportWriter writer = ExportWriter::Rtf;
    const interchange::InterchangeFormat* interchange = nullptr;  // for ExportWriter::Interchange
};

// Every format Export Bibliography… writes, in the order its dialog lists them: the word
// processors' and the browser's first, then the reference managers'.
const std::vector<ExportFormat>& exportFormats();

// The dialog's filter string, one filter a format.
QString exportFilter();

// Where a name chosen in the dialog is written, and in which format: the one its extension
// names, else the chosen filter's, whose extension is then added. An extension that names no
// format Export Bibliography… writes ("export.docx") has no format.
struct ExportTarget {
    QString path;
    const ExportFormat* format = nullptr;
    QString extension;  // the name's own extension, without the dot
};
ExportTarget exportTarget(const toolkit::ChosenFile& chosen);

}  // namespace quillmere
