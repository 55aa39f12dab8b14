#pragma once

#include <QByteArray>
#include <QStringList>

namespace toolkit {

// The MIME types under which rich text goes on this platform's clipboard. Each desktop
// names the format differently, and a name it does not know would be offered under that
// literal name, which word processors ignore.
QStringList richTextMimeTypes();

// The system clipboard.
class ClipboardBackend {
public:
    virtual ~ClipboardBackend() = default;
    // Removes whatever the clipboard holds, in every format.
    virtual void clear() = 0;
    // Offers `data` under exactly these MIME types and nothing else.
    virtual void setData(const QStringList& mimeTypes, const QByteArray& data) = 0;
};

// Tests put a recording double here; null restores the system clipboard.
void setClipboardBackend(ClipboardBackend* backend);

// Empties the clipboard, then puts `rtf` on it under the rich-text format alone: no plain
// text or HTML flavour, so a plain-text program finds nothing to paste.
void copyRichText(const QByteArray& rtf);

}  // namespace toolkit
