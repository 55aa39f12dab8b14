#pragma once

#include "quillmere/structure/structure_file.h"
#include "quillmere/structure/unstorable_texts.h"

#include <QList>
#include <QString>

namespace quillmere {

// The texts of the few messages a save shows: each tells of something that would otherwise
// go unnoticed, naming the fields by kind, source number and label.

// Save Structure As refused to write because these texts do not fit.
QString textsTooLongMessage(const UnstorableTexts& texts);
// The file was written, but some texts went in shortened or with '?' for characters the
// file cannot hold; empty when every text went in as it was.
QString textsChangedMessage(const UnstorableTexts& texts);
// Writing the file failed; the file that was there before is unchanged.
QString writeFailedMessage(const QString& path, const QString& reason);

// A load took nothing of the file: it could not be read, or these records make no sense.
QString loadRefusedMessage(const QString& path, const StructureLoad& load);

}  // namespace quillmere
