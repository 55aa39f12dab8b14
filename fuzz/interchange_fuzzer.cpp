// Feeds arbitrary bytes to the readers of every bibliography format; the first byte picks the
// format. Besides the sanitizers' own reports it stops on a broken promise: what was read is
// items with content, and each writable format writes them.
#include "quillmere/interchange/interchange.h"

#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

using namespace quillmere::interchange;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto formats = interchangeFormats();
    const InterchangeFormat& format = formats[data[0] % formats.size()];
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const ReadItems read = readItems(bytes, format);
    if (!read.readable && !read.items.isEmpty())
        std::abort();
    for (const QJsonValue& item : read.items) {
        if (!item.isObject() || item.toObject().size() < 2)
            std::abort();
    }
    if (read.items.isEmpty())
        return 0;
    for (const InterchangeFormat& out : formats) {
        if (out.writable() && !writeItems(read.items, out).written)
            std::abort();
    }
    return 0;
}
