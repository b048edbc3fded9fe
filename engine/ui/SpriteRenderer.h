#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/VisualChange.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// A sprite drawn in world space at its object's transform, `Size` world units large (default: the sprite's
/// pixels over its pixels per unit).
class SpriteRenderer : public Component {
public:
    ENGINE_COMPONENT_CLONE(SpriteRenderer)
    SpriteRenderer() { drawnAs_ = Drawn::Sprite; }
    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* s) { VisualChange::Set(sprite_, s); }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { VisualChange::Set(color_, c); }
    Vector2 Size() const;
    void SetSize(Vector2 s) { VisualChange::Set(size_, s); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) { sortingOrder_ = o; }

private:
    const Sprite* sprite_ = nullptr;
    Color color_ = Color::White();
    Vector2 size_{0, 0};
    int sortingOrder_ = 0;
};

/// Text drawn in world space at its object's transform; CharacterSize is the line height in world units.
class TextMesh : public Component {
public:
    ENGINE_COMPONENT_CLONE(TextMesh)
    TextMesh() { drawnAs_ = Drawn::TextMesh; }
    const std::string& GetText() const { return text_; }
    void SetText(const std::string& t) { VisualChange::Set(text_, t); }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { VisualChange::Set(color_, c); }
    float CharacterSize() const { return characterSize_; }
    void SetCharacterSize(float s) { VisualChange::Set(characterSize_, s); }
    bool Bold() const { return bold_; }
    void SetBold(bool b) { VisualChange::Set(bold_, b); }

private:
    std::string text_;
    Color color_ = Color::White();
    float characterSize_ = 0.3f;
    bool bold_ = true;
};

}  // namespace Engine
