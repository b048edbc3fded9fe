#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class Image;
struct Sprite;
}  // namespace Engine

namespace Tilvane {

class ProfileManager;

/// The mechanism shared by the four on/off toggles (sound, music, vibration, notifications): a button whose
/// image shows the "on" or the "off" picture of one flag of the profile. A click runs the press guard and
/// the flag's toggle; the picture follows the flag's event, so every toggle of the same kind on screen
/// changes together. Each kind names the fields in its own words (`btnSound`, `btnSoundImage`, ...).
class ProfileFlagToggle : public Engine::Component {
public:
    /// How one kind reaches its flag.
    struct Flag {
        bool (ProfileManager::*isEnabled)() const;
        void (ProfileManager::*toggle)();
        Engine::Event<bool>* changed;
    };

    /// Shows the picture of the flag's current value.
    void InitStatus();
    /// Shows the picture of `enabled`.
    void OnStatusChanged(bool enabled);

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> buttonImage;
    const Engine::Sprite* onSprite = nullptr;
    const Engine::Sprite* offSprite = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit ProfileFlagToggle(Flag flag) : flag_(flag) {}

private:
    Flag flag_;
    Engine::Subscription changed_;
    bool listening_ = false;
};

}  // namespace Tilvane
