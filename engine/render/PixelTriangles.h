#pragma once
#include <SDL.h>

#include <cstdint>

#include "engine/render/PixelBlend.h"

namespace Engine {

/// Textured triangles blended into ARGB8888 pixels with the bytes SDL's software renderer gives for
/// SDL_RenderGeometry with blending at scale 1 (its rasterization rule, its whole-pixel texture lookups, its
/// roundings), much faster: SDL walks each triangle through its generic per-pixel blitter.
namespace PixelTriangles {

/// The texture's pixels: `pitch` pixels a row, R, G, B, A bytes in memory order (RGBA32) or ARGB8888.
struct Source {
    const uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0, height = 0;
    bool rgbaBytes = true;
};

/// Draws the triangles `indices` (three a triangle) of `vertices` clipped to `clip` and to the target, as
/// SDL_RenderGeometry would on a software renderer with no viewport offset and blend mode BLEND. Returns
/// false, having drawn nothing, where SDL would draw in another way: two triangles it takes for a rectangle
/// (it copies those), texture coordinates out of range, far-off points.
bool Draw(const PixelTarget& target, SDL_Rect clip, const Source& source, const SDL_Vertex* vertices,
          int vertexCount, const int* indices, int indexCount);

}  // namespace PixelTriangles
}  // namespace Engine
