#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tilvane {

/// What the six theme tag components share: each holds one drawn element of its own object and one tag,
/// and paints the element with the tag's colour or sprite when the theme is initialised or changed, and
/// when it is created or enabled while a theme is in place.
class ThemeTag : public Engine::Component {
public:
    /// Paints the element with the tag of the current theme (done by itself on the theme events; call it
    /// after setting the tag of a component made at run time).
    void Refresh() { Paint(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Looks the element up on the component's own object.
    virtual void FindElement() = 0;
    virtual void Paint() = 0;

private:
    void RefreshIfThemed();

    Engine::Subscription initialized_;
    Engine::Subscription changed_;
};

}  // namespace Tilvane
