#pragma once

#include "structure_layout.h"
#include "unstorable_texts.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QSaveFile;

namespace quillmere {

class BibliographyDocument;
class StagingArray;

// What to do with a text longer than its record can hold.
enum class OverLongTexts {
    Refuse,  // write nothing at all
    Shorten,  // write it cut to fit, and every other record as it is
};

struct EncodedStructure {
    QByteArray image;  // the 256,000 bytes; empty when a text was refused
    UnstorableTexts unstorable;  // every field text its record could not take as it stands
    bool extensionBlocked = false;  // another writer's values kept the three spare fields out
};

// What a save writes for `document`, through `staging`: elements 0..1763 from the document,
// the extension's 1764..1809 unless another writer's values are there, the rest as they
// stand. Every writer of a structure file goes through here, and each save encodes the whole
// image afresh.
EncodedStructure encodeDocument(const BibliographyDocument& document, StagingArray& staging,
                                OverLongTexts overLong);

struct FileWriteResult {
    bool written = false;
    QString error;  // why not, for the user
};

// Writes a file image to a temporary file beside the target and puts it in the target's place
// only once every byte is on disk, so that a failure at any point (a full disk on the last byte
// too) leaves the file that was there before as it was. A target that is not a regular file is
// refused. `file` names the target and is not open.
FileWriteResult writeStructureFile(QSaveFile& file, QByteArrayView image);
FileWriteResult writeStructureFile(const QString& path, QByteArrayView image);

}  // namespace quillmere
