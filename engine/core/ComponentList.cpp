/*
 * Keeps the slots sorted by serial, so that a component's place is found by binary search, even
 * among emptied slots.
 */
#include "engine/core/ComponentList.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace Engine {

// Index of the first slot whose serial is not less than the given one: with serials 3, 5, 9,
// asking for 6 gives 2 and asking for 10 gives 3, the size.
size_t ComponentList::LowerBound(uint64_t serial) const {
    auto it = std::lower_bound(slots_.begin(), slots_.end(), serial,
                               [](const Slot& s, uint64_t value) { return s.serial < value; });
    return size_t(it - slots_.begin());
}

void ComponentList::Append(Component* c) { slots_.push_back({c->serial_, c}); }

size_t ComponentList::Insert(Component* c) {
    size_t i = LowerBound(c->serial_);
    slots_.insert(slots_.begin() + std::ptrdiff_t(i), Slot{c->serial_, c});
    return i;
}

bool ComponentList::Remove(const Component* c) {
    // An emptied slot keeps its serial, so the component may sit beside an empty slot of its own.
    for (size_t i = LowerBound(c->serial_); i < slots_.size() && slots_[i].serial == c->serial_; ++i)
        if (slots_[i].component == c) {
            Clear(i);
            return true;
        }
    return false;
}

void ComponentList::Compact() {
    if (!emptied_) return;
    // Survivors keep their order but their indices shift, so this must not run during a pass by
    // index.
    slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.component; }),
                 slots_.end());
    emptied_ = false;
}

}  // namespace Engine
