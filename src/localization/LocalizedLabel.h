#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace Tilvane::Localization {

/// What the two text components share: the label on their own object, found when created; a component
/// without a tag disables itself then and never listens. While enabled it refreshes on enabling, when
/// localization is ready (if it is supported) and when the language changes.
class LocalizedLabel : public Engine::Component {
public:
    /// The tag, set in the screen data.
    std::string txtTag;
    Engine::Ref<Engine::Text> thisText;

    /// Writes the label from the current language.
    virtual void Refresh() = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription initialised_;
    Engine::Subscription languageChanged_;
};

}  // namespace Tilvane::Localization
