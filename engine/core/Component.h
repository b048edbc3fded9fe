#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace Engine {

class SceneObject;
class Transform;
class Scene;

/// Declares the copy operation a component needs to be copied with its template.
#define ENGINE_COMPONENT_CLONE(Type)                                       \
    std::unique_ptr<::Engine::Component> CloneComponent() const override { \
        return std::make_unique<Type>(*this);                              \
    }

/// Base of every component. Lifecycle: Awake (once, when first on an active object) → OnEnable (each time it
/// becomes enabled on an active object) → Start (once, the frame after creation, before its first Update) →
/// Update(dt) every frame → OnDisable → OnDestroy.
class Component : public Object {
public:
    Component() = default;
    /// Copies carry the field values, never the owner or the lifecycle state.
    Component(const Component& o);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    SceneObject* GetSceneObject() const { return owner_; }
    Transform* GetTransform() const;
    const std::string& Name() const;
    template <class T>
    T* GetComponent() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    /// Whether hit tests look for this kind of component (see affectsHitTests_).
    bool AffectsHitTests() const { return affectsHitTests_; }
    /// What the scene renderer draws this component as. The drawn kinds say so themselves, so that drawing a
    /// frame does not probe every component's type.
    enum class Drawn : uint8_t { Nothing, Image, Text, Sprite, TextMesh, Group };
    Drawn DrawnAs() const { return drawnAs_; }
    bool IsDestroyRequested() const { return destroyRequested_; }

    // Delayed calls of registered operations, by name.
    void Invoke(const std::string& operation, double delay);
    void InvokeRepeating(const std::string& operation, double delay, double interval);
    void CancelInvoke(const std::string& operation);
    void CancelInvoke();
    bool IsInvoking(const std::string& operation) const;
    bool IsInvoking() const;
    /// Runs a registered operation now; false when none has that name.
    bool RunOperation(const std::string& operation);
    bool HasOperation(const std::string& operation) const { return operations_.count(operation) > 0; }

    // Waiting routines. They stop with the owner's destruction or its object's deactivation.
    /// Starts a routine; runs it at once up to its first wait. Refused (returns 0) on an inactive object.
    uint64_t StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }
    uint64_t StartRoutine(const std::string& name, Routine routine);
    void StopRoutine(const std::string& name);
    void StopRoutine(uint64_t id);
    void StopAllRoutines();
    bool IsRoutineRunning(const std::string& name) const;

    /// The per-instance copy made when a template is copied; components that return null are left out.
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    /// Set by a kind of component that hit tests look for (the UI's drawn elements): its coming and going
    /// change the scene's hierarchy version. Its flags (enabled, takes touches) are read at each test.
    bool affectsHitTests_ = false;
    Drawn drawnAs_ = Drawn::Nothing;

    /// Registers a named operation for delayed calls and named requests. Member pointers keep copies correct.
    template <class C>
    void RegisterOperation(const std::string& name, void (C::*fn)()) {
        operations_[name] = [fn](Component* self) { (static_cast<C*>(self)->*fn)(); };
    }

private:
    friend class Scene;
    friend class SceneObject;
    friend class ComponentList;
    std::unordered_map<std::string, std::function<void(Component*)>> operations_;
    SceneObject* owner_ = nullptr;
    Scene* scene_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool enableNotified_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
    bool tornDown_ = false;        // OnDisable/OnDestroy done; it only waits to be freed
    bool queuedForStart_ = false;  // in the scene's list of components waiting for Start
    bool updates_ = false;         // its class has an Update of its own, so the update pass visits it
    uint64_t createdFrame_ = 0;
    uint64_t serial_ = 0;  // creation order within its scene
};

}  // namespace Engine
