/*
 * Shows a modal list titled with the application's name and turns the text picked there back into
 * its index. chooseItem() goes through g_backend, which points at the Qt dialog until
 * setItemChoiceBackend() swaps it.
 */
#include "item_choice.h"

#include "top_level_window.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace toolkit {
namespace {

class QtItemChoice final : public ItemChoiceBackend {
public:
    std::optional<int> choose(QWidget* parent, const QString& title, const QString& prompt,
                              const QStringList& items) override
    {
        const FocusReturn focusBack(parent);
        bool accepted = false;
        const QString chosen =
            QInputDialog::getItem(parent, title, prompt, items, 0, false, &accepted);
        // Matched by text, so the items must differ for the index to be the row picked. After
        // Cancel getItem() can still return the initial item's text, hence the test of `accepted`.
        const qsizetype index = items.indexOf(chosen);
        if (!accepted || index < 0)
            return std::nullopt;
        return int(index);
    }
};

QtItemChoice g_qtItemChoice;
ItemChoiceBackend* g_backend = &g_qtItemChoice;

}  // namespace

std::optional<int> chooseItem(QWidget* parent, const QString& prompt, const QStringList& items)
{
    return g_backend->choose(parent, QCoreApplication::applicationName(), prompt, items);
}

void setItemChoiceBackend(ItemChoiceBackend* backend)
{
    // The pointer is not owned: a double must outlive its time here.
    g_backend = backend ? backend : &g_qtItemChoice;
}

}  // namespace toolkit
