#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Tilvane {

/// The tip bubble: a short text hung at a place on screen, optionally hiding itself after a time. Never on
/// the screen stack, so the back button never addresses it.
class TipView : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(TipView)
    TipView();

    void ShowTipAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor, const std::string& tipText);
    void ShowTipAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor, const std::string& tipText,
                           float duration);
    void HideTip();

    Engine::Ref<Engine::RectTransform> tipContent;
    Engine::Ref<Engine::Text> txtTip;
};

}  // namespace Tilvane
