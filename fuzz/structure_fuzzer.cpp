// Feeds arbitrary bytes to the structure-file reader as one whole file image. Besides the
// sanitizers' own reports it stops on a broken promise: the checker and the loader must agree,
// a loaded bibliography must survive the document's operations, and saving it again must
// give a file that loads to the same bytes.
#include "quillmere/document/bibliography_document.h"
#include "quillmere/structure/structure_layout.h"
#include "quillmere/structure/structure_reader.h"
#include "quillmere/structure/structure_writer.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace quillmere;

QByteArray saved(const BibliographyDocument& document, StagingArray& staging)
{
    const QByteArray image = encodeDocument(document, staging, OverLongTexts::Shorten).image;
    if (image.size() != kFileSize)
        std::abort();
    return image;
}

void exercise(BibliographyDocument& document)
{
    document.display();
    document.currentSource();
    document.goTo(document.count() - 1);
    document.addSource(*sourceKind(1 + document.count() % kKindCount));
    document.removeCurrent();
    document.removeCurrent();
    document.display();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView image(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool sound = checkStructureImage(image).isEmpty();

    BibliographyDocument document;
    StagingArray staging;
    if (loadStructureImage(image, document, staging).has_value() != sound)
        std::abort();
    if (!sound)
        return 0;

    const QByteArray again = saved(document, staging);
    BibliographyDocument reloaded;
    StagingArray reloadedStaging;
    if (!loadStructureImage(again, reloaded, reloadedStaging))
        std::abort();
    if (saved(reloaded, reloadedStaging) != again)
        std::abort();
    exercise(document);
    return 0;
}
