#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"

namespace Engine {

class Transform;
class RectTransform;
class Scene;

/// A node of the scene: name, active flag, parent, ordered children (sibling order is draw order) and
/// components; the first component is always its transform.
class SceneObject : public Object {
public:
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& n) { name_ = n; }

    bool ActiveSelf() const { return activeSelf_; }
    /// Kept up to date by SetActive and reparenting, so asking costs nothing.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Enables or disables the components of the whole subtree as its activity in the hierarchy changes.
    void SetActive(bool active);
    bool IsDestroyRequested() const { return destroyRequested_; }

    Transform* GetTransform() const { return transform_; }
    /// The layout rectangle, or null for an object with a plain transform.
    RectTransform* GetRectTransform() const;

    // Hierarchy.
    SceneObject* Parent() const;
    size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    /// Moves under `parent` (null: top level); keeps the world position when asked.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const SceneObject* ancestor) const;
    /// First descendant (depth first) with this name, or null.
    SceneObject* FindChild(const std::string& name) const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(size_t i) const { return i < components_.size() ? components_[i].get() : nullptr; }

    /// Runs the named operation on every component of this object that registered it, whatever its state
    /// (components being destroyed excepted); returns how many ran it.
    size_t SendMessage(const std::string& operation);

    Scene* GetScene() const { return scene_; }

private:
    friend class Scene;
    SceneObject(Scene* scene, std::string name) : name_(std::move(name)), scene_(scene) {}
    Component* AttachComponent(std::unique_ptr<Component> c);
    void PropagateActivation(bool nowActive);
    /// Recomputes the cached activity of this object and its subtree from the active flags.
    void RefreshActiveInHierarchy();

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool tornDown_ = false;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;  // the scene's hidden root for top-level objects
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
};

/// Whether T has an Update of its own (the probe derives from T, so a protected override is seen too): only
/// such components take part in the update pass.
template <class T, bool Final = std::is_final_v<T>>
struct UpdateProbe : T {
    static constexpr bool kOverrides =
        !std::is_same_v<decltype(&UpdateProbe::Update), void (Component::*)(float)>;
};
template <class T>
struct UpdateProbe<T, true> {
    static constexpr bool kOverrides = !std::is_same_v<decltype(&T::Update), void (Component::*)(float)>;
};

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->updates_ = UpdateProbe<T>::kOverrides;
    return static_cast<T*>(AttachComponent(std::move(c)));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (auto& c : components_)
        if (!c->IsDestroyRequested())
            if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->IsDestroyRequested())
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveInHierarchy()) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto& ch : children_)
        for (auto* t : ch->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->Parent())
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace Engine
