/*
 * Turns changes of the enabled flag into Awake, OnEnable and OnDisable calls, and hands delayed
 * calls and routines to the scene's scheduler with the component as their owner. The owner and
 * scene pointers start null and are set from outside, so the methods that use them test them
 * first. The awakened_ and enableNotified_ flags are shared with Scene, which makes the same calls
 * when objects are created or torn down.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Engine {

static const std::string kNoName;

// Members not listed keep their defaults, so the copy has no owner or scene until CopyTree sets
// them. The operations can be copied as they are because each takes its component as an argument.
Component::Component(const Component& o)
    : Object(o),
      affectsHitTests_(o.affectsHitTests_),
      drawnAs_(o.drawnAs_),
      operations_(o.operations_),
      enabled_(o.enabled_),
      updates_(o.updates_) {}


Component::~Component() = default;

Transform* Component::GetTransform() const { return owner_ ? owner_->GetTransform() : nullptr; }

const std::string& Component::Name() const { return owner_ ? owner_->Name() : kNoName; }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyRequested_ && owner_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Scene::NoteStateChange();
    if (!owner_ || !owner_->ActiveInHierarchy() || destroyRequested_) return;
    if (enabled) {
        if (!awakened_) {
            awakened_ = true;
            Awake();
        }
        // Awake may have disabled the component again, so enabled_ is read a second time.
        if (enabled_ && !enableNotified_) {
            enableNotified_ = true;
            OnEnable();
        }
        // RunStarts drops a disabled component from its queue, so enabling must queue it again;
        // QueueStart ignores one already started or queued.
        if (enabled_ && scene_) scene_->QueueStart(this);
    } else if (enableNotified_) {
        // Cleared before the call, so that enabling again inside OnDisable runs OnEnable.
        enableNotified_ = false;
        OnDisable();
    }
}

// A component past its teardown takes no new calls: nothing would cancel them before it is freed.
void Component::Invoke(const std::string& operation, double delay) {
    if (scene_ && !tornDown_) scene_->GetScheduler().Invoke(this, operation, delay, 0, false);
}

void Component::InvokeRepeating(const std::string& operation, double delay, double interval) {
    if (scene_ && !tornDown_) scene_->GetScheduler().Invoke(this, operation, delay, interval, true);
}

void Component::CancelInvoke(const std::string& operation) {
    if (scene_) scene_->GetScheduler().CancelInvoke(this, operation);
}

void Component::CancelInvoke() {
    if (scene_) scene_->GetScheduler().CancelAllInvokes(this);
}

bool Component::IsInvoking(const std::string& operation) const {
    return scene_ && scene_->GetScheduler().IsInvoking(this, operation);
}

bool Component::IsInvoking() const { return scene_ && scene_->GetScheduler().IsInvokingAny(this); }

bool Component::RunOperation(const std::string& operation) {
    auto it = operations_.find(operation);
    if (it == operations_.end()) return false;
    auto fn = it->second;  // the operation may register others
    fn(this);
    return true;
}

uint64_t Component::StartRoutine(const std::string& name, Routine routine) {
    // Stricter than Invoke, which still accepts calls on an inactive object or while destruction
    // is only requested.
    if (!scene_ || !owner_ || !owner_->ActiveInHierarchy() || destroyRequested_) return 0;
    return scene_->GetScheduler().StartRoutine(this, name, std::move(routine));
}

void Component::StopRoutine(const std::string& name) {
    if (scene_) scene_->GetScheduler().StopRoutine(this, name);
}

void Component::StopRoutine(uint64_t id) {
    if (scene_) scene_->GetScheduler().StopRoutineById(id);
}

void Component::StopAllRoutines() {
    if (scene_) scene_->GetScheduler().StopAllRoutines(this);
}

bool Component::IsRoutineRunning(const std::string& name) const {
    return scene_ && scene_->GetScheduler().IsRoutineRunning(this, name);
}

}  // namespace Engine
