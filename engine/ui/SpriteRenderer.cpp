/*
 * Resolves a sprite's world size from the set size or its pixels.
 */
#include "engine/ui/SpriteRenderer.h"

namespace Engine {

Vector2 SpriteRenderer::Size() const {
    // One nonzero axis is enough: {2, 0} comes back unchanged.
    if (size_.x != 0 || size_.y != 0) return size_;
    if (!sprite_) return {0, 0};
    float ppu = sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : 100;
    return {sprite_->width / ppu, sprite_->height / ppu};
}

}  // namespace Engine
