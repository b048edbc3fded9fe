#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentList.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/VisualChange.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Scheduler.h"

namespace Engine {

/// Hooks that other engine parts (input, rendering) attach to the frame.
enum class FramePhase { Input, Render };

/// Owns every scene object and runs the frame: 1) time, 2) input, 3) Start, 4) Update, 5) due routines then
/// due delayed calls, 6) render, 7) end-of-frame routines, then removal of destroyed objects.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene that components and static helpers work on; the most recently constructed one by default.
    static Scene* Active() { return active_; }
    static void SetActive(Scene* s) { active_ = s; }

    /// Creates an object (top level when `parent` is null); `rect` gives it a layout rectangle.
    SceneObject* CreateObject(const std::string& name, SceneObject* parent = nullptr, bool rect = false);
    /// Deep copy of a subtree with references inside it remapped to the copies. Under `parent` the copy keeps the
    /// original's local placement, or its world placement when `worldPositionStays`; at top level (no parent) it
    /// keeps the world placement. It goes last among its siblings and awakes at once if active in the hierarchy.
    SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                             bool worldPositionStays = false);
    /// Destruction takes effect at the end of the frame.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    /// Removes destroyed objects now (used outside the frame loop, e.g. when tearing down).
    void FlushDestroyed();

    /// First component of type T on an active object, in hierarchy order; with `includeInactive`, on any
    /// object not being destroyed.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    /// First active object of this name, depth first.
    SceneObject* FindActiveObject(const std::string& name) const;
    /// Top-level objects.
    size_t RootCount() const { return root_->ChildCount(); }
    SceneObject* RootAt(size_t i) const { return root_->Child(i); }

    void RunFrame(double dt);
    const FrameClock& Clock() const { return clock_; }
    FrameClock& Clock() { return clock_; }
    Scheduler& GetScheduler() { return scheduler_; }
    bool InFrame() const { return inFrame_; }

    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);

    /// Application notifications reach every component that has awoken, enabled or not, on active or inactive
    /// objects; never-awoken template components are left out.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    /// Changes whenever, in any scene, an object's activity, parent or sibling order, a component's enabled
    /// flag, or the set of objects and components changes: what was read from the scene stays true while it
    /// does not.
    static uint64_t StateVersion() { return stateVersion_; }
    /// Changes whenever, in any scene, an object is created, asked to be destroyed or torn down, or changes its
    /// own activity, parent or sibling order, and when a component that hit tests look for (see
    /// Component::affectsHitTests_) is added or torn down. Rarer than the state version: other components
    /// coming and going (tweens) and enabled flags leave it alone.
    static uint64_t HierarchyVersion() { return hierarchyVersion_; }

private:
    /// Depth first over active objects not being destroyed: the first non-null result of `visit`.
    template <class Visit>
    auto FindFirstActive(Visit visit, bool includeInactive = false) const
        -> decltype(visit(static_cast<const SceneObject*>(nullptr)));
    friend class SceneObject;
    friend class Component;
    void Register(Component* c);
    /// A component that may start now (its object became active, or it became enabled) and is not already
    /// waiting: back in the queue, at its place in creation order.
    void QueueStart(Component* c);
    static void NoteStateChange() {
        ++stateVersion_;
        VisualChange::Note();
    }
    static void NoteHierarchyChange() {
        NoteStateChange();
        ++hierarchyVersion_;
    }
    void NotifyCreated(SceneObject* subtreeRoot);
    void RunStarts();
    void RunUpdates();
    void RunHooks(FramePhase phase);
    void TearDown(SceneObject* object);
    /// Frees an object after its teardown, taking it out of its parent's list first.
    void RemoveChild(SceneObject* object);
    void TearDownComponent(Component* c);
    SceneObject* CopyTree(const SceneObject& original, SceneObject* parent, class CloneContext& ctx);
    static void ReportUncopyable(const Component& c, const std::string& objectName);

    static inline Scene* active_ = nullptr;
    static inline uint64_t stateVersion_ = 0;
    static inline uint64_t hierarchyVersion_ = 0;
    std::unique_ptr<SceneObject> root_;
    FrameClock clock_;
    Scheduler scheduler_;
    ComponentList components_;    // every live component
    ComponentList updatables_;    // those whose class has an Update
    ComponentList pendingStart_;  // not started yet and able to start soon
    size_t startCursor_ = 0;      // the pass over pendingStart_ under way
    bool runningStarts_ = false;
    uint64_t nextSerial_ = 1;
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<Component>> destroyComponentQueue_;
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    bool inFrame_ = false;
    bool tearingDown_ = false;
};

template <class Visit>
auto Scene::FindFirstActive(Visit visit, bool includeInactive) const
    -> decltype(visit(static_cast<const SceneObject*>(nullptr))) {
    std::vector<const SceneObject*> stack;
    for (size_t i = root_->ChildCount(); i-- > 0;) stack.push_back(root_->Child(i));
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        if ((!includeInactive && !o->ActiveSelf()) || o->IsDestroyRequested()) continue;
        if (auto* found = visit(o)) return found;
        for (size_t i = o->ChildCount(); i-- > 0;) stack.push_back(o->Child(i));
    }
    return nullptr;
}

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    return FindFirstActive([](const SceneObject* o) { return o->GetComponent<T>(); }, includeInactive);
}

}  // namespace Engine
