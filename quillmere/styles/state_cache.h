#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace quillmere::styles {

// What was worked out for one item, by the state it was worked out in. An item is rendered in
// a state or two, so its few entries are searched in turn instead of hashed; past a bound the
// oldest make room.
template <typename Value>
class StateCache {
public:
    Value* find(const QString& state)
    {
        for (auto& [key, value] : entries_)
            if (key == state)
                return &value;
        return nullptr;
    }
    // The new entry stays where it is until the next one comes.
    Value& insert(QString state, Value value)
    {
        if (entries_.size() >= kMaxEntries)
            entries_.erase(entries_.begin());
        entries_.emplace_back(std::move(state), std::move(value));
        return entries_.back().second;
    }
    void clear() { entries_.clear(); }

private:
    static constexpr size_t kMaxEntries = 32;
    std::vector<std::pair<QString, Value>> entries_;
};

}  // namespace quillmere::styles
