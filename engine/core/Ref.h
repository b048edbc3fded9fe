#pragma once
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Object.h"

namespace Engine {

class RefBase;

/// Active while a template is being copied: every reference copied meanwhile is tracked so that, once the
/// whole subtree exists, references into the original subtree can be moved to the corresponding copies.
class CloneContext {
public:
    static CloneContext* Current() { return current_; }
    void Track(RefBase* r) { tracked_.insert(r); }
    void Untrack(RefBase* r) { tracked_.erase(r); }
    void Map(const Object* original, Object* copy) { map_[original] = copy; }
    /// Retargets tracked references; call once after all copies are made.
    void Apply();

    explicit CloneContext() : previous_(current_) { current_ = this; }
    ~CloneContext() { current_ = previous_; }
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

private:
    static inline CloneContext* current_ = nullptr;
    CloneContext* previous_;
    std::unordered_set<RefBase*> tracked_;
    std::unordered_map<const Object*, Object*> map_;
};

/// Untyped part of Ref<T>.
class RefBase {
public:
    RefBase() = default;
    // Every reference made or assigned while a copy is being made is tracked, however the component's copy
    // constructor came by it.
    explicit RefBase(Object* o) {
        Assign(o);
        TrackIfCloning();
    }
    RefBase(const RefBase& o) : ptr_(o.ptr_), life_(o.life_) { TrackIfCloning(); }
    RefBase(RefBase&& o) noexcept : ptr_(o.ptr_), life_(std::move(o.life_)) { TrackIfCloning(); }
    RefBase& operator=(const RefBase& o) {
        ptr_ = o.ptr_;
        life_ = o.life_;
        TrackIfCloning();
        return *this;
    }
    RefBase& operator=(RefBase&& o) noexcept {
        ptr_ = o.ptr_;
        life_ = std::move(o.life_);
        TrackIfCloning();
        return *this;
    }
    ~RefBase() {
        if (auto* c = CloneContext::Current()) c->Untrack(this);
    }

    bool Alive() const { return ptr_ && !life_.expired(); }
    Object* RawObject() const { return Alive() ? ptr_ : nullptr; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

protected:
    void Assign(Object* o) {
        ptr_ = o;
        life_ = o ? o->LifeToken() : std::weak_ptr<char>();
    }

private:
    friend class CloneContext;
    void TrackIfCloning() {
        if (auto* c = CloneContext::Current()) c->Track(this);
    }
    Object* ptr_ = nullptr;
    std::weak_ptr<char> life_;
};

inline void CloneContext::Apply() {
    for (RefBase* r : tracked_) {
        if (!r->Alive()) continue;  // a dead reference's address may since belong to an original
        auto it = map_.find(r->ptr_);
        if (it != map_.end()) r->Assign(it->second);
    }
    tracked_.clear();
}

/// A non-owning reference to an object or component that reads as absent once its target is deleted
/// (destruction takes effect at the end of a frame).
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : RefBase(p) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : RefBase(static_cast<T*>(o.Get())) {}

    T* Get() const { return static_cast<T*>(RawObject()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Alive(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
};

}  // namespace Engine
