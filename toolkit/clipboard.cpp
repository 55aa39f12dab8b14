#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace toolkit {
namespace {

class SystemClipboard final : public ClipboardBackend {
public:
    void clear() override
    {
        // Without an application object there is no clipboard to reach; do nothing rather
        // than fail.
        if (QClipboard* clipboard = systemClipboard())
            clipboard->clear();
    }

    void setData(const QStringList& mimeTypes, const QByteArray& data) override
    {
        QClipboard* clipboard = systemClipboard();
        if (!clipboard)
            return;
        auto* mimeData = new QMimeData;
        for (const QString& type : mimeTypes)
            mimeData->setData(type, data);
        clipboard->setMimeData(mimeData);  // takes ownership
    }

    void setFormats(const QList<QPair<QString, QByteArray>>& formats) override
    {
        QClipboard* clipboard = systemClipboard();
        if (!clipboard)
            return;
        auto* mimeData = new QMimeData;
        for (const auto& [type, bytes] : formats)
            mimeData->setData(type, bytes);
        clipboard->setMimeData(mimeData);  // takes ownership
    }

private:
    static QClipboard* systemClipboard()
    {
        return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                   ? QGuiApplication::clipboard()
                   : nullptr;
    }
};

SystemClipboard g_systemClipboard;
ClipboardBackend* g_backend = &g_systemClipboard;

}  // namespace

QStringList richTextMimeTypes()
{
#if defined(Q_OS_WIN)
    // Qt's way to name a registered Windows clipboard format, here the one word processors
    // read RTF from.
    return {QStringLiteral("application/x-qt-windows-mime;value=\"Rich Text Format\"")};
#elif defined(Q_OS_MACOS)
    return {QStringLiteral("public.rtf")};
#else
    // X11 and Wayland name formats by MIME type; LibreOffice also reads the older alias.
    return {QStringLiteral("text/rtf"), QStringLiteral("text/richtext")};
#endif
}

void setClipboardBackend(ClipboardBackend* backend)
{
    g_backend = backend ? backend : &g_systemClipboard;
}

void copyRichText(const QByteArray& rtf)
{
    g_backend->clear();
    g_backend->setData(richTextMimeTypes(), rtf);
}

void copyRichTextHtmlAndPlain(const QByteArray& rtf, const QString& html, const QString& plain)
{
    QList<QPair<QString, QByteArray>> formats;
    for (const QString& type : richTextMimeTypes())
        formats.append({type, rtf});
    formats.append({QStringLiteral("text/html"), html.toUtf8()});
    formats.append({QStringLiteral("text/plain"), plain.toUtf8()});
    g_backend->clear();
    g_backend->setFormats(formats);
}

}  // namespace toolkit
