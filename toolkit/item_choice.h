#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace toolkit {

// A modal choice of one item of a list: a prompt, the list, OK and Cancel. Typing the first
// letters of an item goes to it.
class ItemChoiceBackend {
public:
    virtual ~ItemChoiceBackend() = default;
    // The index of the item chosen; nothing for Cancel, Escape or the close box.
    virtual std::optional<int> choose(QWidget* parent, const QString& title, const QString& prompt,
                                      const QStringList& items) = 0;
};

std::optional<int> chooseItem(QWidget* parent, const QString& prompt, const QStringList& items);

// Tests put a scripted double here so that nothing ever blocks; null restores the real one.
void setItemChoiceBackend(ItemChoiceBackend* backend);

}  // namespace toolkit
