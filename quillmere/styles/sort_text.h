#pragma once

#include <QCollatorSortKey>
#include <QString>

#include <memory>
#include <optional>

namespace quillmere::styles {

// A sort key's text as the collator orders it, one for every item whose key reads the same.
// Texts of plain ASCII words and numbers order as their lowercase letters do, which is how
// the collator orders them too; only a text that meets one that is not plain is collated, and
// then once.
class SortText {
public:
    // The rendered key; none when nothing is left of it once its punctuation goes.
    static std::shared_ptr<const SortText> of(const QString& rendered);

    explicit SortText(QString words);
    int compare(const SortText& other) const;

private:
    const QCollatorSortKey& collated() const;

    QString words_;
    bool plain_ = true;
    mutable std::optional<QCollatorSortKey> collated_;
};

}  // namespace quillmere::styles
