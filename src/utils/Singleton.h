#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace Tilvane {

/// Whether a manager runs the shared creation step of `Singleton` when its component is created.
enum class CreationStep {
    /// Registers itself as the instance, or destroys its own whole object when another one is registered.
    Base,
    /// The manager declares its own creation step: the shared one is not run, so it neither registers nor
    /// removes duplicates on creation, and `Instance()` fills the registration on first read.
    Own,
};

/// Base of every manager of which one instance is expected; others reach it only through `Instance()`.
///
///     class AudioController : public Singleton<AudioController> { ... };                      // runs the
///     step class ThemeManager : public Singleton<ThemeManager, CreationStep::Own> { ... };         // does
///     not
///
/// The choice is part of the type rather than of whether a subclass happens to override Awake, so a manager
/// with its own start-up work cannot lose the duplicate removal by accident: `Awake` is sealed here and a
/// manager puts its start-up work in `OnAwake`, which runs after the creation step (and not at all when the
/// step has just destroyed a duplicate).
/// `Base` is the component class the manager extends, for a manager that shares its behaviour with
/// components that are not managers (the game's board rules and the tutorial's extend the same rules).
template <class T, CreationStep Step = CreationStep::Base, class Base = Engine::Component>
class Singleton : public Base {
public:
    /// The registered manager of type T: found on an active object of the active scene, else on an inactive
    /// one (a manager on a window that is not showing, such as the game screen's controller at home), or
    /// else created on a new top-level object named "Controller". Null only when there is no active scene.
    static T* Instance() {
        if (!instance) {
            if (Engine::Scene* scene = Engine::Scene::Active()) {
                instance = scene->FindObjectOfType<T>();
                if (!instance) instance = scene->FindObjectOfType<T>(true);
                if (!instance) {
                    T* created = scene->CreateObject("Controller")->template AddComponent<T>();
                    // Its creation step has usually registered it already; an own-step manager has not.
                    if (!instance) instance = created;
                }
            }
        }
        return instance.Get();
    }

    /// The registered manager if there is one, without looking for one or making one.
    static T* Registered() { return instance.Get(); }

    void Awake() final {
        if constexpr (Step == CreationStep::Base) {
            if (!RunCreationStep()) return;
        }
        OnAwake();
    }

protected:
    /// The manager's own start-up work, run from Awake.
    virtual void OnAwake() {}

    /// Registers this component, or destroys this component's whole object when a different one is
    /// registered. Returns whether this component stays.
    bool RunCreationStep() {
        T* self = static_cast<T*>(this);
        if (!instance) {
            instance = self;
        } else if (instance.Get() != self) {
            if (Engine::SceneObject* object = this->GetSceneObject()) object->GetScene()->Destroy(object);
            return false;
        }
        return true;
    }

    /// The registered manager; reads as absent once its object has been destroyed.
    static inline Engine::Ref<T> instance;
};

}  // namespace Tilvane
