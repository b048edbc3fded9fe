#pragma once
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

namespace ComponentCastDetail {

/// Which dynamic types are a T, each asked of dynamic_cast once: a small open-addressing table keyed by the
/// type's type_info.
template <class T>
class KindTable {
public:
    static bool IsA(const Component& c) {
        static KindTable table;
        return table.Lookup(c);
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        bool is = false;
    };
    bool Lookup(const Component& c) {
        const std::type_info* type = &typeid(c);
        for (size_t i = Hash(type);; i = (i + 1) & (slots_.size() - 1)) {
            Slot& s = slots_[i];
            if (s.type == type) return s.is;
            if (!s.type) break;
        }
        const bool is = dynamic_cast<const T*>(&c) != nullptr;
        if (2 * (used_ + 1) > slots_.size()) Grow();
        Insert(type, is);
        return is;
    }
    size_t Hash(const std::type_info* type) const {
        return (reinterpret_cast<uintptr_t>(type) >> 4) & (slots_.size() - 1);
    }
    void Insert(const std::type_info* type, bool is) {
        size_t i = Hash(type);
        while (slots_[i].type) i = (i + 1) & (slots_.size() - 1);
        slots_[i] = {type, is};
        ++used_;
    }
    void Grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        used_ = 0;
        for (const Slot& s : old)
            if (s.type) Insert(s.type, s.is);
    }
    std::vector<Slot> slots_ = std::vector<Slot>(32);
    size_t used_ = 0;
};

}  // namespace ComponentCastDetail

/// `dynamic_cast<T*>` of a component, with the answer for each dynamic type remembered: after the first
/// asking a cast costs a table look-up instead of a walk of the class hierarchy (which compares type names).
template <class T>
T* ComponentCast(Component* c) {
    using Plain = std::remove_const_t<T>;
    if (!c || !ComponentCastDetail::KindTable<Plain>::IsA(*c)) return nullptr;
    if constexpr (std::is_base_of_v<Component, Plain>)
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);
}

template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<const T>(const_cast<Component*>(c));
}

}  // namespace Engine
