#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/VisualChange.h"

namespace Engine {

/// An image that UI elements and sprite renderers show. Pixels are straight RGBA8, row by row from the top.
struct Sprite {
    std::string name;
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    /// Nine-slice borders in pixels: left, bottom, right, top (zero: not sliced).
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    float pixelsPerUnit = 100;
    /// Changes whenever the pixels change, so renderers can refresh their textures.
    uint64_t version = 1;
    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

/// Sprites by name, shared by the whole run.
class SpriteLibrary {
public:
    static void Add(std::shared_ptr<Sprite> sprite) {
        sprites_[sprite->name] = std::move(sprite);
        VisualChange::Note();
    }
    /// The sprite of that name, or null.
    static const Sprite* Find(const std::string& name) {
        auto it = sprites_.find(name);
        return it == sprites_.end() ? nullptr : it->second.get();
    }
    static size_t Count() { return sprites_.size(); }
    static void Clear() {
        sprites_.clear();
        VisualChange::Note();
    }

private:
    static inline std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace Engine
