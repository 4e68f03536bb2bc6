#pragma once

#include "engine/base/Ref.h"

#include <utility>
#include <vector>

namespace engine {

// A small table of objects keyed by their `id` member, which iterates in insertion order.
template <class T>
class IdMap {
public:
    // An object whose id is already here takes the old one's place.
    void insert(Ref<T> object) {
        for (Ref<T>& entry : entries) {
            if (entry->id == object->id) {
                entry = std::move(object);
                return;
            }
        }
        entries.push_back(std::move(object));
    }

    // Null when there is no such id.
    T* find(int id) const {
        for (const Ref<T>& entry : entries) {
            if (entry->id == id)
                return entry.get();
        }
        return nullptr;
    }

    void erase(int id) {
        std::erase_if(entries, [id](const Ref<T>& entry) { return entry->id == id; });
    }
    void clear() { entries.clear(); }

    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    const std::vector<Ref<T>>& inOrder() const { return entries; }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Ref<T>> entries;
};

} // namespace engine
