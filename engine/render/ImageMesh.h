#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace Engine {

/// Triangles of a UI image in its own rectangle's local space, with texture coordinates (u to the right, v
/// downwards, as textures store rows from the top). The renderer maps them through the object's transform.
class ImageMesh {
public:
    struct Vertex {
        Vector2 position;
        Vector2 uv;
    };
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear() { vertices.clear(), indices.clear(), quadsOnly = true; }
    /// True while the mesh is made of AddQuad quads only (four vertices each: bottom left, bottom right,
    /// top right, top left), which a renderer may draw as rectangle copies.
    bool quadsOnly = true;
    bool Empty() const { return indices.empty(); }

    /// One quad covering `rect` with the texture part `uv` (x, y: top-left in texture space; width, height).
    void AddQuad(Rect rect, Rect uv);

    /// The whole sprite stretched over the rectangle.
    void BuildSimple(Rect rect);
    /// Nine-slice: corners keep their size, edges stretch along one axis, the centre along both. A border of
    /// B sprite pixels measures B × 100 / pixelsPerUnit local units (one pixel per canvas unit at the default
    /// 100 pixels per unit); when opposite borders are longer than the rectangle they shrink together so they
    /// meet in the middle.
    void BuildSliced(Rect rect, const Sprite& sprite);
    /// The part the fill amount keeps: from the left (horizontal), from the bottom (vertical), or a clockwise
    /// sweep from the top around the centre (radial) drawn as a triangle fan.
    void BuildFilled(Rect rect, Image::FillMethod method, float amount);

    /// The rectangle the sprite covers when its aspect is kept: the largest centred rectangle of the sprite's
    /// proportions inside `rect`.
    static Rect PreserveAspect(Rect rect, const Sprite& sprite);

private:
    int AddVertex(Rect rect, Vector2 local);
};

}  // namespace Engine
