#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

/// Components in creation order, found by their creation serial. Removal empties a slot in place, so a pass
/// by index over the list stays valid while components come and go; Compact() drops the empty slots later.
class ComponentList {
public:
    /// Adds a component created after every one in the list.
    void Append(Component* c);
    /// Adds a component at its place in creation order; returns its index.
    size_t Insert(Component* c);
    /// Empties the component's slot; false when it is not in the list.
    bool Remove(const Component* c);
    /// Drops the empty slots (nothing to do when none was emptied).
    void Compact();

    size_t Size() const { return slots_.size(); }
    Component* At(size_t i) const { return slots_[i].component; }
    void Clear(size_t i) {
        slots_[i].component = nullptr;
        emptied_ = true;
    }

private:
    struct Slot {
        uint64_t serial;
        Component* component;
    };
    size_t LowerBound(uint64_t serial) const;

    std::vector<Slot> slots_;
    bool emptied_ = false;
};

}  // namespace Engine
