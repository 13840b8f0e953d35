// The values of one statement line keyed by item id, kept in one sorted block instead of
// a tree node per value: a large business's statement has a hundred thousand lines of
// some twenty values each. Iterates in id order and answers as much of std::map as the
// lines use (operator[], find, at, count, size); an insertion may move the values.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/RecordArena.h"

namespace wq {

template <class Value>
class ItemIdMap {
public:
    using value_type = std::pair<int32_t, Value>;
    using Entries = std::vector<value_type, ArenaAllocator<value_type>>;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;

    // The value of an id, made empty when the line has none yet. The builders add their
    // items in id order, so the usual place is the end.
    Value& operator[](int32_t id) {
        if (entries_.empty() || entries_.back().first < id) return entries_.emplace_back(id, Value{}).second;
        const iterator at = LowerBound(id);
        if (at != entries_.end() && at->first == id) return at->second;
        return entries_.emplace(at, id, Value{})->second;
    }

    iterator find(int32_t id) {
        const iterator at = LowerBound(id);
        return at != entries_.end() && at->first == id ? at : entries_.end();
    }
    const_iterator find(int32_t id) const {
        const const_iterator at = std::lower_bound(entries_.begin(), entries_.end(), id, Before);
        return at != entries_.end() && at->first == id ? at : entries_.end();
    }

    const Value& at(int32_t id) const {
        const const_iterator it = find(id);
        if (it == entries_.end()) throw std::out_of_range("ItemIdMap::at: no such item");
        return it->second;
    }

    // Moves the values into a map that holds exactly their number; this one keeps its
    // room for the next line's values.
    ItemIdMap TakeCompact() {
        ItemIdMap compact;
        compact.entries_.reserve(entries_.size());
        for (value_type& entry : entries_) compact.entries_.push_back(std::move(entry));
        entries_.clear();
        return compact;
    }

    size_t count(int32_t id) const { return find(id) == entries_.end() ? 0 : 1; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    static bool Before(const value_type& entry, int32_t id) { return entry.first < id; }
    iterator LowerBound(int32_t id) { return std::lower_bound(entries_.begin(), entries_.end(), id, Before); }

    Entries entries_;
};

}  // namespace wq
