#include "engine/core/Scene.h"

#include <algorithm>
#include <cstdio>
#include <typeindex>
#include <typeinfo>
#include <unordered_set>

#include "engine/core/Transform.h"

namespace Engine {

Scene::Scene() : root_(new SceneObject(this, "<root>")), scheduler_(clock_) { active_ = this; }

Scene::~Scene() {
    tearingDown_ = true;
    // Last object first, so that components see their parents while they go. A callback may create objects
    // meanwhile; they are appended and go in a later round, and only the object torn down is freed.
    while (root_->ChildCount() > 0) {
        SceneObject* last = root_->Child(root_->ChildCount() - 1);
        TearDown(last);
        RemoveChild(last);
    }
    if (active_ == this) active_ = nullptr;
}

void Scene::RemoveChild(SceneObject* o) {
    if (!o->parent_) return;
    auto& siblings = o->parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == o; });
    if (it == siblings.end()) return;
    std::unique_ptr<SceneObject> doomed = std::move(*it);
    siblings.erase(it);  // out of the list before its destructors run
}

SceneObject* Scene::CreateObject(const std::string& name, SceneObject* parent, bool rect) {
    SceneObject* target = parent ? parent : root_.get();
    auto obj = std::unique_ptr<SceneObject>(new SceneObject(this, name));
    SceneObject* raw = obj.get();
    NoteHierarchyChange();
    raw->parent_ = target;
    raw->activeInHierarchy_ = target->activeInHierarchy_;
    raw->destroyRequested_ = raw->tornDown_ = target->tornDown_;  // goes with a parent already torn down
    target->children_.push_back(std::move(obj));
    if (rect)
        raw->AddComponent<RectTransform>();
    else
        raw->AddComponent<Transform>();
    return raw;
}

SceneObject* Scene::CopyTree(const SceneObject& original, SceneObject* parent, CloneContext& ctx) {
    auto obj = std::unique_ptr<SceneObject>(new SceneObject(this, original.name_));
    SceneObject* raw = obj.get();
    NoteHierarchyChange();
    raw->activeSelf_ = original.activeSelf_;
    raw->parent_ = parent;
    raw->activeInHierarchy_ = raw->activeSelf_ && parent->activeInHierarchy_;
    parent->children_.push_back(std::move(obj));
    ctx.Map(&original, raw);
    for (auto& c : original.components_) {
        if (c->destroyRequested_) continue;
        std::unique_ptr<Component> copy = c->CloneComponent();
        if (!copy) continue;
        if (const Component &made = *copy, &source = *c; typeid(made) != typeid(source)) {
            // An inherited copy operation would make a sliced object that references into it misread.
            ReportUncopyable(source, original.name_);
            continue;
        }
        ctx.Map(c.get(), copy.get());
        Component* cr = copy.get();
        cr->owner_ = raw;
        cr->scene_ = this;
        raw->components_.push_back(std::move(copy));
        if (!raw->transform_) raw->transform_ = ComponentCast<Transform>(cr);
        Register(cr);
    }
    for (auto& ch : original.children_)
        if (!ch->destroyRequested_) CopyTree(*ch, raw, ctx);
    return raw;
}

SceneObject* Scene::Instantiate(const SceneObject& original, SceneObject* parent, bool worldPositionStays) {
    // The copy is made beside the original, so that it has the original's world placement, then moved to its
    // parent keeping either that world placement or its local values. Without a parent it keeps the former.
    SceneObject* home = original.parent_ && !original.parent_->tornDown_ ? original.parent_ : root_.get();
    SceneObject* copy;
    {
        CloneContext ctx;
        copy = CopyTree(original, home, ctx);
        ctx.Apply();
    }
    if (!copy->transform_) copy->AddComponent<Transform>();
    copy->SetParent(parent, parent ? worldPositionStays : true);
    NotifyCreated(copy);
    return copy;
}

void Scene::ReportUncopyable(const Component& c, const std::string& objectName) {
    static std::unordered_set<std::type_index> reported;
    if (!reported.insert(std::type_index(typeid(c))).second) return;
    std::fprintf(stderr,
                 "Engine: a component of type %s on '%s' is left out of copies: it declares no "
                 "ENGINE_COMPONENT_CLONE of its own\n",
                 typeid(c).name(), objectName.c_str());
}

void Scene::NotifyCreated(SceneObject* o) {
    if (!o->ActiveInHierarchy()) return;
    for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->awakened_ || c->destroyRequested_) continue;
        c->awakened_ = true;
        c->Awake();
        if (c->enabled_ && !c->enableNotified_ && o->ActiveInHierarchy()) {
            c->enableNotified_ = true;
            c->OnEnable();
        }
    }
    for (size_t i = 0; i < o->children_.size(); ++i) NotifyCreated(o->children_[i].get());
}

void Scene::Register(Component* c) {
    if (c->affectsHitTests_)
        NoteHierarchyChange();
    else
        NoteStateChange();
    c->createdFrame_ = clock_.FrameCount();
    c->serial_ = nextSerial_++;
    components_.Append(c);
    if (c->updates_) updatables_.Append(c);
    c->queuedForStart_ = true;
    pendingStart_.Append(c);
}

void Scene::QueueStart(Component* c) {
    if (c->started_ || c->queuedForStart_ || c->destroyRequested_) return;
    c->queuedForStart_ = true;
    const size_t at = pendingStart_.Insert(c);
    // One that goes before the pass's position starts next frame, as it would have from its old place.
    if (runningStarts_ && at <= startCursor_) ++startCursor_;
}

void Scene::Destroy(SceneObject* object) {
    if (!object || object->destroyRequested_) return;
    NoteHierarchyChange();
    object->destroyRequested_ = true;
    destroyQueue_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    if (component->owner_ && component == component->owner_->transform_) return;  // a transform goes with its object
    NoteStateChange();
    destroyComponentQueue_.emplace_back(component);
    component->destroyRequested_ = true;
}

void Scene::TearDownComponent(Component* c) {
    if (c->tornDown_) return;
    if (c->affectsHitTests_)
        NoteHierarchyChange();
    else
        NoteStateChange();
    c->tornDown_ = true;
    c->destroyRequested_ = true;
    if (c->enableNotified_) {
        c->enableNotified_ = false;
        c->OnDisable();
    }
    if (c->awakened_) c->OnDestroy();
    scheduler_.RemoveOwner(c);
    components_.Remove(c);
    if (c->updates_) updatables_.Remove(c);
    if (c->queuedForStart_) pendingStart_.Remove(c);
    c->queuedForStart_ = false;
}

void Scene::TearDown(SceneObject* o) {
    NoteHierarchyChange();
    o->destroyRequested_ = true;
    o->tornDown_ = true;
    // Callbacks may still add children or components here; those are born torn down (see AttachComponent), and
    // the walk by index keeps the loops valid while the lists grow.
    for (size_t i = o->children_.size(); i-- > 0;)
        if (i < o->children_.size() && !o->children_[i]->tornDown_) TearDown(o->children_[i].get());
    for (size_t i = 0; i < o->components_.size(); ++i) TearDownComponent(o->components_[i].get());
}

void Scene::FlushDestroyed() {
    // OnDestroy may ask for more destruction; it still happens in this frame.
    while (!destroyComponentQueue_.empty() || !destroyQueue_.empty()) {
        auto components = std::move(destroyComponentQueue_);
        destroyComponentQueue_.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c || !c->owner_) continue;
            TearDownComponent(c);
            auto& list = c->owner_->components_;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it == list.end()) continue;
            std::unique_ptr<Component> doomed = std::move(*it);
            list.erase(it);
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects) {
            SceneObject* o = ref.Get();
            if (!o) continue;  // already gone with an ancestor
            TearDown(o);
            RemoveChild(o);
        }
    }
    components_.Compact();
    updatables_.Compact();
    if (!runningStarts_) pendingStart_.Compact();
}

SceneObject* Scene::FindActiveObject(const std::string& name) const {
    return FindFirstActive([&](const SceneObject* o) { return o->Name() == name ? const_cast<SceneObject*>(o) : nullptr; });
}

void Scene::RunStarts() {
    uint64_t frame = clock_.FrameCount();
    // Components created during this pass are skipped (their frame is this one) and start next frame. One
    // that cannot start (inactive object, disabled) leaves the queue until it can (QueueStart).
    runningStarts_ = true;
    for (startCursor_ = 0; startCursor_ < pendingStart_.Size(); ++startCursor_) {
        Component* c = pendingStart_.At(startCursor_);
        if (!c || c->createdFrame_ >= frame) continue;
        pendingStart_.Clear(startCursor_);
        c->queuedForStart_ = false;
        if (c->started_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    runningStarts_ = false;
    pendingStart_.Compact();
}

void Scene::RunUpdates() {
    float dt = clock_.DeltaTime();
    size_t n = updatables_.Size();  // a snapshot: new components wait for their Start
    for (size_t i = 0; i < n; ++i) {
        Component* c = updatables_.At(i);
        if (c && c->started_ && c->IsActiveAndEnabled()) c->Update(dt);
    }
}

void Scene::RunHooks(FramePhase phase) {
    std::vector<std::function<void()>> fns;
    for (auto& h : hooks_)
        if (h.phase == phase) fns.push_back(h.fn);
    for (auto& f : fns) f();
}

int Scene::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back({nextHookId_, phase, std::move(hook)});
    return nextHookId_++;
}

void Scene::RemoveFrameHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [&](auto& h) { return h.id == id; }), hooks_.end());
}

void Scene::RunFrame(double dt) {
    active_ = this;
    inFrame_ = true;
    clock_.Advance(dt);
    RunHooks(FramePhase::Input);
    RunStarts();
    RunUpdates();
    scheduler_.RunDue();
    RunHooks(FramePhase::Render);
    scheduler_.RunEndOfFrame();
    FlushDestroyed();
    inFrame_ = false;
}

void Scene::SendApplicationPause(bool paused) {
    size_t n = components_.Size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = components_.At(i); c && c->awakened_ && !c->destroyRequested_)
            c->OnApplicationPause(paused);
}

void Scene::SendApplicationQuit() {
    size_t n = components_.Size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = components_.At(i); c && c->awakened_ && !c->destroyRequested_)
            c->OnApplicationQuit();
}

}  // namespace Engine
