#pragma once

#include "structure_layout.h"
#include "unstorable_texts.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <bitset>
#include <optional>

class QSaveFile;

namespace quillmere {

class BibliographyDocument;
class StagingArray;

// What to do with a text longer than its record can hold.
enum class OverLongTexts {
    Refuse,  // write nothing at all
    Shorten,  // write it cut to fit, and every other record as it is
};

// What one save keeps of its image for the next. A record whose element still holds the
// same value (for a text, the very same string) is left as it is in the image; of the rest,
// only those that come out otherwise change their block of 36 records, and only those
// blocks' checksums are computed again and joined with the others into the marker's.
struct LastSave {
    static constexpr int kRecordsPerBlock = 36;
    static constexpr int kBlocks = 49;
    std::array<quint32, kBlocks> blocks{};
    quint32 whole = 0;  // of all 1764 records
    // The records whose text went in shortened or with '?': written again at every save, so
    // that each save lists them.
    std::bitset<kRecordCount> noted;
};

struct EncodedStructure {
    QByteArray image;  // the 256,000 bytes; empty when a text was refused
    UnstorableTexts unstorable;  // every field text its record could not take as it stands
    bool extensionBlocked = false;  // another writer's values kept the three spare fields out
    // What the next save can build on; nothing when the extension's marker was not written.
    std::optional<LastSave> lastSave;
};

// What a save writes for `document`, through `staging`: elements 0..1763 from the document,
// the extension's 1764..1809 unless another writer's values are there, the rest as they
// stand. Every writer of a structure file goes through here; a caller that saves again and
// again hands back the last image as `buffer`, whose memory is then used once more, and its
// `lastSave` with it, as long as nothing but these saves has changed `staging` since: only
// what changed in the document is then encoded and checksummed again.
EncodedStructure encodeDocument(const BibliographyDocument& document, StagingArray& staging,
                                OverLongTexts overLong, QByteArray buffer = {},
                                const std::optional<LastSave>& lastSave = {});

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
