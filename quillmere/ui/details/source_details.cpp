#include "source_details.h"

#include "source_details_dialog.h"

#include "quillmere/document/bibliography_document.h"
#include "quillmere/document/csl_items.h"
#include "toolkit/message_box.h"

namespace quillmere {
namespace {

// The keys the other sources are cited by, as a bibliography written now would give them.
QSet<QString> keysBesides(const BibliographyDocument& document, int position)
{
    QSet<QString> keys;
    for (int p = 0; p < document.count(); ++p) {
        if (p == position)
            continue;
        if (const std::optional<QJsonObject> item = cslItemAt(document, p)) {
            const QJsonValue id = item->value(u"id");
            keys.insert(id.isDouble() ? QString::number(id.toInteger()) : id.toString());
        }
    }
    return keys;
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
    auto* dialog = new SourceDetailsDialog({document.slot(*source), position, document.count(),
                                            document.form() == DocumentForm::Structure,
                                            keysBesides(document, position)},
                                           window);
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
    dialog->open();
}

}  // namespace quillmere
