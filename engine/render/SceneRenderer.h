#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontSet.h"
#include "engine/render/ImageMesh.h"
#include "engine/render/ScaledSpriteCache.h"
#include "engine/render/SpriteTextureCache.h"
#include "engine/render/TextCache.h"

namespace Engine {

class Scene;
class SceneObject;
class Image;
class Text;
class SpriteRenderer;
class TextMesh;

/// Draws a scene through an SDL renderer: every active object depth first in sibling order (later siblings
/// on top), with its world transform (position, rotation, scale). The main camera's view — 2 × its
/// orthographic size high, centred on the camera — fills the renderer's current viewport. UI images, labels,
/// sprite renderers and world-space text are drawn; opacity is the colour's alpha times the alphas of the UI
/// groups above. Textures are cached per renderer, so one SceneRenderer belongs to one SDL renderer.
class SceneRenderer {
public:
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        int objects = 0;
    };

    SceneRenderer(SDL_Renderer* renderer, FontSet& fonts);

    /// Clears the viewport with the camera's background and draws the scene into it. The viewport measures
    /// `width` × `height` pixels, which should be the size the Screen reports, so layout and drawing agree.
    void Render(const Scene& scene, int width, int height);
    /// What Render would draw, as steps in `out` (emptied first), without drawing; textures are made as
    /// needed and the caches age by a frame.
    void Record(const Scene& scene, int width, int height, DrawList& out);
    const Stats& LastStats() const { return stats_; }
    /// SDL's software renderer draws everything on the CPU.
    static bool IsSoftware(SDL_Renderer* renderer);
    SpriteTextureCache& Sprites() { return sprites_; }
    TextCache& Texts() { return texts_; }

private:
    struct View {
        float width = 1, height = 1;
        float pixelsPerUnit = 1;
        Vector2 centre;
        Vector2 ToPixel(Vector3 world) const {
            return {width * 0.5f + (world.x - centre.x) * pixelsPerUnit,
                    height * 0.5f - (world.y - centre.y) * pixelsPerUnit};
        }
    };

    void DrawObject(const SceneObject& object, const Affine2D& parentWorld, float parentAlpha);
    void DrawImage(const Image& image, const Affine2D& world, float alpha);
    void DrawText(const Text& text, const Affine2D& world, float alpha);
    void DrawSpriteRenderer(const SpriteRenderer& sprite, const Affine2D& world, float alpha);
    void DrawTextMesh(const TextMesh& text, const Affine2D& world, float alpha);
    /// Lines laid out in pixels, placed with their top left at `origin` (local units) under `world`.
    void DrawLines(const TextLayout& layout, bool bold, Vector2 origin, float pixelsPerLocal,
                   const Affine2D& world, SDL_Color color);
    /// Local pixels per unit of an object's own space under `world`.
    float PixelsPerLocalUnit(const Affine2D& world) const;
    /// Records the mesh; `sprite` is the texture's sprite (null for text and plain colour), `content` tells
    /// a text line's picture apart.
    void Submit(SDL_Texture* texture, const Sprite* sprite, const ImageMesh& mesh, const Affine2D& world,
                SDL_Color color, uint64_t content = 0, bool snap = false);
    /// The software renderer's way: each quad as a copy of a piece already at its on-screen size. False when
    /// the mesh or transform needs triangles (rotation, mirroring, a radial fill).
    bool CopyRectangles(SDL_Texture* texture, const Sprite* sprite, const ImageMesh& mesh,
                        const Affine2D& world, SDL_Color color, uint64_t content);

    SDL_Renderer* renderer_;
    bool software_ = false;
    SpriteTextureCache sprites_;
    ScaledSpriteCache scaled_;
    TextCache texts_;
    View view_;
    Stats stats_;
    ImageMesh mesh_;
    DrawList own_;                  // Render's steps
    DrawList* out_ = &own_;         // where the steps go
    const void* source_ = nullptr;  // the component being recorded
    uint32_t part_ = 0;             // and its next step's number
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace Engine
