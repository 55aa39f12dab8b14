#include "source_details.h"

#include "source_details_dialog.h"

#include "quillmere/document/bibliography_document.h"
#include "quillmere/document/csl_items.h"
#include "quillmere/structure/structure_losses.h"
#include "quillmere/ui/layout/loss_description.h"
#include "quillmere/ui/layout/slot_layout.h"
#include "toolkit/message_box.h"

#include <QWidget>

namespace quillmere {
namespace {

// The keys the other sources are cited by, as a bibliography written now would give them.
QSet<QString> keysBesides(const BibliographyDocument& document, int position)
{
    QSet<QString> keys;
    for (int p = 0; p < document.count(); ++p) {
        if (p == position)
            continue;
        if (const std::optional<QJsonObject> item = cslItemAt(document, p))
            keys.insert(itemKey(*item));
    }
    return keys;
}

// "Source 3 of 7 (Book, 'Rivers')".
QString headingOf(const BibliographyDocument& document, int position, const SourceSlot& source)
{
    const QJsonObject item = source.item();
    QString heading = describeSource(position, document.count(),
                                     sourceKindName(source.kind(), item.value(u"type").toString()),
                                     item.value(u"title").toString().simplified());
    heading[0] = heading[0].toUpper();
    return heading;
}

// What a .QMF would not keep of the source at `position` were it `item`, said for the dialog;
// empty when it keeps all of it.
QString structureLossesOf(const BibliographyDocument& document, int position, SlotRef ref,
                          const QJsonObject& item)
{
    const SourceSlot& own = document.slot(ref);
    SourceSlot edited = own;
    if (item != own.item())
        edited.setItem(item);
    const SourceLosses losses = sourceLosses(document, position, edited);
    if (losses.empty())
        return {};
    const QString words = describeSourceLosses(losses);
    return losses.dropped
               ? QStringLiteral("A .QMF file cannot keep this source: it is %1.").arg(words)
               : QStringLiteral("A .QMF file cannot keep: %1.").arg(words);
}

}  // namespace

void showSourceDetails(BibliographyDocument& document, QWidget* window,
                       std::function<void()> applied)
{
    const std::optional<SlotRef> source = document.currentSource();
    if (!source) {
        toolkit::showMessage(window, QString::fromUtf16(kNoSourceForDetails));
        return;
    }
    const int position = document.currentPosition();
    const BibliographyDocument& shown = document;
    DetailsContext context{shown.slot(*source).item(),
                           headingOf(shown, position, shown.slot(*source)),
                           keysBesides(shown, position)};
    if (shown.form() == DocumentForm::Structure) {
        context.lost = [&shown, position, ref = *source](const QJsonObject& item) {
            return structureLossesOf(shown, position, ref, item);
        };
    }
    auto* dialog = new SourceDetailsDialog(std::move(context), window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog keeps the window from any other edit while it is open, so the source is still
    // the current one when OK comes.
    QObject::connect(dialog, &QDialog::accepted, window,
                     [&document, ref = *source, dialog, applied = std::move(applied)] {
                         const QJsonObject item = dialog->item();
                         if (item == std::as_const(document).slot(ref).item())
                             return;
                         document.setItem(ref, item);
                         applied();
                     });
    // Typing and the accelerators go on in the window: without a window manager to hand the
    // focus back, it would stay with no window at all.
    QObject::connect(dialog, &QDialog::finished, window, [window] { window->activateWindow(); });
    dialog->open();
}

}  // namespace quillmere
