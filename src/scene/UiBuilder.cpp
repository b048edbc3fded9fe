/*
 * Turns short calls into configured scene objects. Rect creates an object and places it, and the
 * Add methods then put an image, text or button on it. Themed elements also get a tag component on
 * the same object, which finds the element there and paints it from the theme; the element must
 * therefore exist before its tag.
 */
#include "src/scene/UiBuilder.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/themes/ImageColorTag.h"
#include "src/themes/ImageSpriteTag.h"
#include "src/themes/TextColorTag.h"
#include "src/utils/ColorUtils.h"

namespace Tilvane {

UiPlacement UiPlacement::At(Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size) {
    UiPlacement p;
    // With both anchors on one point, the size is the rectangle's own size, and the default centre
    // pivot makes the position that of its centre.
    p.anchorMin = p.anchorMax = anchor;
    p.position = position;
    p.size = size;
    return p;
}

UiPlacement UiPlacement::Stretch(float inset) {
    UiPlacement p;
    p.anchorMin = {0, 0};
    p.anchorMax = {1, 1};
    // With the anchors on the parent's corners, the size is a difference from the parent's: an
    // inset of 10 gives -20, so a parent 1080 wide yields 1060, 10 less on each side.
    p.size = {-2 * inset, -2 * inset};
    return p;
}

Engine::SceneObject* UiBuilder::Rect(Engine::Scene& scene, const std::string& name,
                                     Engine::SceneObject* parent, const UiPlacement& placement) {
    Engine::SceneObject* object = scene.CreateObject(name, parent, true);
    Place(object, placement);
    return object;
}

void UiBuilder::Place(Engine::SceneObject* object, const UiPlacement& placement) {
    Engine::RectTransform* rect = object->GetRectTransform();
    // An object without a layout rectangle is left untouched.
    if (!rect) return;
    rect->SetAnchors(placement.anchorMin, placement.anchorMax);
    rect->SetPivot(placement.pivot);
    rect->SetAnchoredPosition(placement.position);
    rect->SetSizeDelta(placement.size);
}

Engine::Color UiBuilder::Hex(const std::string& color) {
    return Utils::ColorUtils::GetColorFromHexa(color).value_or(Engine::Color::White());
}

Engine::Image* UiBuilder::AddImage(Engine::SceneObject* object, const std::string& spriteName,
                                   const std::string& color) {
    auto* image = object->AddComponent<Engine::Image>();
    image->SetSpriteByName(spriteName);
    // Tested after the sprite is set, since the borders belong to the sprite. Slicing keeps the
    // corners undistorted when the rectangle is stretched.
    if (const Engine::Sprite* sprite = image->GetSprite(); sprite && sprite->HasBorder())
        image->SetType(Engine::Image::Type::Sliced);
    image->SetColor(Hex(color));
    image->SetRaycastTarget(false);
    return image;
}

Engine::Image* UiBuilder::AddThemedImage(Engine::SceneObject* object, const std::string& spriteTag) {
    Engine::Image* image = AddImage(object, "");
    auto* tag = object->AddComponent<ImageSpriteTag>();
    tag->spriteTag = spriteTag;
    // The tag's name is filled in only after the component has been added, so painting is asked
    // for explicitly. The sprite is set by this call, which is why the border test of AddImage is
    // repeated below.
    tag->Refresh();
    // Every theme's sprite of a tag has the same borders, so the type chosen now holds for all.
    if (const Engine::Sprite* sprite = image->GetSprite(); sprite && sprite->HasBorder())
        image->SetType(Engine::Image::Type::Sliced);
    return image;
}

void UiBuilder::ThemeColor(Engine::Image* image, const std::string& colorTag) {
    auto* tag = image->GetSceneObject()->AddComponent<ImageColorTag>();
    tag->colorTag = colorTag;
    // The theme's colour replaces the one the image was given by AddImage.
    tag->Refresh();
}

void UiBuilder::ThemeColor(Engine::Text* text, const std::string& colorTag) {
    auto* tag = text->GetSceneObject()->AddComponent<TextColorTag>();
    tag->colorTag = colorTag;
    tag->Refresh();
}

Engine::Text* UiBuilder::AddText(Engine::SceneObject* object, const std::string& text,
                                 const UiTextStyle& style) {
    auto* label = object->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(style.fontSize);
    label->SetBold(style.bold);
    label->SetColor(style.color);
    label->SetAlignment(style.alignment);
    // A text wider than its rectangle stays on one line.
    label->SetWrap(false);
    return label;
}

Engine::Button* UiBuilder::AddButton(Engine::SceneObject* object, const std::string& spriteName,
                                     const std::string& color) {
    // AddImage leaves touches off, so they are switched back on for the button to be hit.
    AddImage(object, spriteName, color)->SetRaycastTarget(true);
    return object->AddComponent<Engine::Button>();
}

}  // namespace Tilvane
