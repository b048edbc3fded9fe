#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace Engine {
class Button;
class Image;
class Scene;
class SceneObject;
}  // namespace Engine

namespace Tilvane {

/// Where a layout rectangle sits in its parent: anchors, pivot, anchored position and size.
struct UiPlacement {
    Engine::Vector2 anchorMin{0.5f, 0.5f};
    Engine::Vector2 anchorMax{0.5f, 0.5f};
    Engine::Vector2 pivot{0.5f, 0.5f};
    Engine::Vector2 position;
    Engine::Vector2 size{100, 100};

    /// Centred on a point of the parent given by one anchor (0,0 bottom left … 1,1 top right).
    static UiPlacement At(Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size);
    /// Filling the parent, inset by `inset` on every side.
    static UiPlacement Stretch(float inset = 0);
};

/// The look of a text label.
struct UiTextStyle {
    int fontSize = 48;
    bool bold = true;
    Engine::Color color = Engine::Color::White();
    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter;
};

/// The small vocabulary the authored scene is written in: layout rectangles with an image, a label or a
/// button, made in one call each. Colours are written as "#RRGGBB" texts (an unreadable one is white).
class UiBuilder {
public:
    /// A new layout rectangle under `parent`.
    static Engine::SceneObject* Rect(Engine::Scene& scene, const std::string& name,
                                     Engine::SceneObject* parent, const UiPlacement& placement);
    /// Places an existing layout rectangle.
    static void Place(Engine::SceneObject* object, const UiPlacement& placement);

    /// An image of the named sprite; sliced when the sprite has borders. It does not receive touches.
    static Engine::Image* AddImage(Engine::SceneObject* object, const std::string& spriteName,
                                   const std::string& color = "#ffffff");
    /// An image of the current theme's sprite for `spriteTag`, re-skinned when the theme changes; sliced
    /// when the sprite has borders. It does not receive touches.
    static Engine::Image* AddThemedImage(Engine::SceneObject* object, const std::string& spriteTag);
    /// Colours the element with the theme's colour of `colorTag`, now and whenever the theme changes.
    static void ThemeColor(Engine::Image* image, const std::string& colorTag);
    static void ThemeColor(Engine::Text* text, const std::string& colorTag);
    static Engine::Text* AddText(Engine::SceneObject* object, const std::string& text,
                                 const UiTextStyle& style);
    /// A button whose image (the named sprite) receives touches and shows the press.
    static Engine::Button* AddButton(Engine::SceneObject* object, const std::string& spriteName,
                                     const std::string& color = "#ffffff");

    static Engine::Color Hex(const std::string& color);
};

}  // namespace Tilvane
