#pragma once

namespace Engine {

class ComponentTypeRegistry;

/// Registers the engine's own components for window files: "Image", "Text", "Button", "CanvasGroup",
/// "Animator", "Canvas", "CanvasScaler", "VerticalLayoutGroup", "GridLayoutGroup", "BoxCollider2D", "SpriteRenderer", "TextMesh".
void RegisterEngineComponentTypes(ComponentTypeRegistry& registry);

}  // namespace Engine
