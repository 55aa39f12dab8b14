#pragma once

#include <QHash>

namespace quillmere::styles {

// What was worked out from a text that comes back item after item, kept by the text. Past the
// bound everything is forgotten and the memo fills afresh: an editing session leaves behind
// the texts of items since changed.
template <typename Key, typename Value, qsizetype MaxEntries>
class BoundedMemo {
public:
    // The value for `key`, made by `make` the first time; it stays until the next call.
    template <typename Make>
    const Value& get(const Key& key, Make make)
    {
        if (const auto known = entries_.constFind(key); known != entries_.constEnd())
            return *known;
        if (entries_.size() >= MaxEntries)
            entries_.clear();
        return *entries_.insert(key, make());
    }

private:
    QHash<Key, Value> entries_;
};

}  // namespace quillmere::styles
