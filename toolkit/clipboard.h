#pragma once

#include <QByteArray>
#include <QPair>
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
    // Offers each of `formats` (MIME type, bytes) at once, and nothing else.
    virtual void setFormats(const QList<QPair<QString, QByteArray>>& formats) = 0;
};

// Tests put a recording double here; null restores the system clipboard.
void setClipboardBackend(ClipboardBackend* backend);

// Empties the clipboard, then puts `rtf` on it under the rich-text format alone: no plain
// text or HTML flavour, so a plain-text program finds nothing to paste.
void copyRichText(const QByteArray& rtf);

// Empties the clipboard, then puts one text on it as rich text, HTML and plain text together,
// so that word processors, web editors and e-mail programs all find a form they read.
void copyRichTextHtmlAndPlain(const QByteArray& rtf, const QString& html, const QString& plain);

}  // namespace toolkit
