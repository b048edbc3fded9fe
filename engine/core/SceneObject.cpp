/*
 * Maintains the object tree and takes components through their activation callbacks. Parents own
 * their children through unique pointers, and each object caches whether it and its whole parent
 * chain are active. SetActive and SetParent first change the flag or link, then refresh that cache
 * down the subtree, and only then let PropagateActivation run the callbacks. Since a callback may
 * change the tree again, activity is read afresh between steps. AttachComponent does the same
 * wake-up for a single new component.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Engine {

SceneObject::~SceneObject() = default;

void SceneObject::RefreshActiveInHierarchy() {
    // Trusts the parent's cached flag, so the recursion must go from the top down.
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // the subtree below already agrees
    activeInHierarchy_ = now;
    for (auto& child : children_) child->RefreshActiveInHierarchy();
}

RectTransform* SceneObject::GetRectTransform() const { return transform_ ? transform_->AsRect() : nullptr; }

SceneObject* SceneObject::Parent() const {
    return (parent_ && parent_->parent_) ? parent_ : nullptr;  // the hidden root has no parent
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    Scene::NoteHierarchyChange();
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    // Before any callback runs, so that every object reads its true state while they run.
    RefreshActiveInHierarchy();
    bool now = ActiveInHierarchy();
    // Under an inactive parent both readings are false: the flag changes, but no callback runs
    // until the parent becomes active.
    if (was != now) PropagateActivation(now);
}

void SceneObject::PropagateActivation(bool nowActive) {
    // Children may be added or reordered by the callbacks; walk by index and re-check.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyRequested_ && nowActive) continue;  // going away: it only winds down
        if (nowActive) {
            if (!ActiveInHierarchy()) return;  // a callback deactivated us again
            if (!c->awakened_) {
                c->awakened_ = true;
                c->Awake();
            }
            // Asked again because Awake may have disabled the component or deactivated the object;
            // enableNotified_ pairs each OnEnable with one OnDisable.
            if (c->enabled_ && !c->enableNotified_ && ActiveInHierarchy()) {
                c->enableNotified_ = true;
                c->OnEnable();
            }
            if (c->enabled_ && scene_) scene_->QueueStart(c);
        } else {
            // Routines stop even for a component that is disabled and so gets no OnDisable.
            if (scene_) scene_->GetScheduler().StopAllRoutines(c);
            if (c->enableNotified_) {
                c->enableNotified_ = false;
                c->OnDisable();
            }
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        SceneObject* ch = children_[i].get();
        // A child switched off by its own flag was inactive before and stays so, hence its subtree
        // has nothing to hear.
        if (!ch->activeSelf_) continue;
        // A callback reversed the activity, and that nested change made its own pass; going on
        // would tell the children the outdated direction.
        if (nowActive != ActiveInHierarchy()) return;
        ch->PropagateActivation(nowActive);
    }
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (worldPositionStays && transform_) {
        // Transform::SetParent calls back here with false, so the detour happens once.
        transform_->SetParent(parent ? parent->transform_ : nullptr, true);
        return;
    }
    SceneObject* target = parent ? parent : scene_->root_.get();
    // Moving under itself or a descendant would make a loop of owners cut off from the root.
    if (target == parent_ || target == this || target->IsChildOf(this)) return;
    if (target->tornDown_ && !tornDown_) return;  // it would be freed with the target, never torn down
    Scene::NoteHierarchyChange();
    bool was = ActiveInHierarchy();
    auto& from = parent_->children_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    // Ownership is taken out before the erase, which would otherwise delete this very object.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    parent_ = target;
    target->children_.push_back(std::move(self));
    if (transform_) transform_->Invalidate();
    RefreshActiveInHierarchy();
    bool now = ActiveInHierarchy();
    if (was != now) PropagateActivation(now);
}

size_t SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    auto& v = parent_->children_;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == this) return i;
    return 0;
}

void SceneObject::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    size_t cur = SiblingIndex();
    // The list holds at least this object, so size() - 1 cannot wrap; SetAsLastSibling relies on
    // the clamp.
    index = std::min(index, v.size() - 1);
    if (index == cur) return;
    Scene::NoteHierarchyChange();
    std::unique_ptr<SceneObject> self = std::move(v[cur]);
    // The index counts after removal: in A B C D, moving A to 2 leaves B C D, then gives B C A D.
    v.erase(v.begin() + cur);
    v.insert(v.begin() + index, std::move(self));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->children_.size() : 0); }
void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

// Each child is tested before its own descendants, and inactive objects count too.
SceneObject* SceneObject::FindChild(const std::string& name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (auto* f = c->FindChild(name)) return f;
    }
    return nullptr;
}

size_t SceneObject::SendMessage(const std::string& operation) {
    // An operation may add or remove components; run over a snapshot and skip the ones gone meanwhile.
    std::vector<Ref<Component>> targets;
    for (auto& c : components_)
        if (!c->destroyRequested_ && c->HasOperation(operation)) targets.emplace_back(c.get());
    size_t ran = 0;
    for (auto& t : targets)
        if (t && !t->destroyRequested_ && t->RunOperation(operation)) ++ran;
    return ran;
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->scene_ = scene_;
    components_.push_back(std::move(c));
    // The first transform attached stays the object's transform; later ones do not replace it.
    if (!transform_) transform_ = ComponentCast<Transform>(raw);
    if (tornDown_) {
        // The object is past its OnDestroy calls and only waits to be freed: the newcomer never lives.
        raw->destroyRequested_ = raw->tornDown_ = true;
        return raw;
    }
    scene_->Register(raw);
    if (ActiveInHierarchy()) {
        raw->awakened_ = true;
        raw->Awake();
        // Awake may have disabled, deactivated or destroyed the component, or already brought
        // about its OnEnable, so each is checked.
        if (raw->enabled_ && !raw->enableNotified_ && ActiveInHierarchy() && !raw->destroyRequested_) {
            raw->enableNotified_ = true;
            raw->OnEnable();
        }
    }
    return raw;
}

}  // namespace Engine
