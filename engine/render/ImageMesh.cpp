/*
 * Turns a UI image's rectangle into vertices and triangle indices, for a plain stretched sprite, a
 * nine-slice or a partial fill. Plain, sliced, horizontal and vertical shapes all go through
 * AddQuad, while a partial radial fill adds single vertices through AddVertex, which clears
 * quadsOnly. The builders append to what is already there, so a new mesh has to start from Clear,
 * which also sets quadsOnly again. Positions grow upwards and v grows downwards, so each path
 * flips v somewhere.
 */
#include "engine/render/ImageMesh.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float kReferencePixelsPerUnit = 100;
constexpr float kPi = 3.14159265358979323846f;

// Texture coordinates of a point of the rectangle when the whole texture spans it.
Vector2 UvOf(Rect rect, Vector2 p) {
    // A rectangle without width or height gives 0 here instead of dividing by zero.
    float u = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
    float v = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
    return {u, 1 - v};
}

}  // namespace

void ImageMesh::AddQuad(Rect rect, Rect uv) {
    // Skipping empty quads lets BuildSliced pass all nine cells without checking which borders are
    // zero.
    if (rect.width <= 0 || rect.height <= 0) return;
    int base = int(vertices.size());
    // Bottom left, bottom right, top right, top left; v grows downwards.
    vertices.push_back({{rect.x, rect.y}, {uv.x, uv.y + uv.height}});
    vertices.push_back({{rect.x + rect.width, rect.y}, {uv.x + uv.width, uv.y + uv.height}});
    vertices.push_back({{rect.x + rect.width, rect.y + rect.height}, {uv.x + uv.width, uv.y}});
    vertices.push_back({{rect.x, rect.y + rect.height}, {uv.x, uv.y}});
    // Two triangles that share the diagonal from bottom left to top right; `base` offsets them
    // past the vertices of earlier quads.
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void ImageMesh::BuildSimple(Rect rect) { AddQuad(rect, {0, 0, 1, 1}); }

void ImageMesh::BuildSliced(Rect rect, const Sprite& sprite) {
    // The border fractions below divide by the sprite's size, so a sprite without one is drawn as
    // a plain quad.
    if (sprite.width <= 0 || sprite.height <= 0) return BuildSimple(rect);
    float unitsPerPixel = kReferencePixelsPerUnit / (sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100);
    float l = sprite.borderLeft * unitsPerPixel, r = sprite.borderRight * unitsPerPixel;
    float b = sprite.borderBottom * unitsPerPixel, t = sprite.borderTop * unitsPerPixel;
    // Borders of 20 and 20 in a rectangle 30 wide give k = 0.75, so both become 15 and the middle
    // column has no width. The second test keeps the division from a zero sum when the width is
    // negative.
    if (l + r > rect.width && l + r > 0) {
        float k = rect.width / (l + r);
        l *= k, r *= k;
    }
    if (b + t > rect.height && b + t > 0) {
        float k = rect.height / (b + t);
        b *= k, t *= k;
    }
    const float xs[4] = {rect.x, rect.x + l, rect.x + rect.width - r, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + b, rect.y + rect.height - t, rect.y + rect.height};
    const float w = float(sprite.width), h = float(sprite.height);
    // Taken from the unshrunk borders, so a corner that was made smaller still shows its whole
    // part of the sprite.
    const float us[4] = {0, sprite.borderLeft / w, 1 - sprite.borderRight / w, 1};
    // v counts from the top of the texture, so the bottom border sits at the large end.
    const float vs[4] = {1, 1 - sprite.borderBottom / h, sprite.borderTop / h, 0};
    // Row 0 is the bottom one: ys rises while vs falls, so vs[row + 1] is the top of the cell in
    // the texture and the height is vs[row] - vs[row + 1].
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            AddQuad({xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                    {us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]});
}

int ImageMesh::AddVertex(Rect rect, Vector2 local) {
    quadsOnly = false;
    vertices.push_back({local, UvOf(rect, local)});
    return int(vertices.size()) - 1;
}

void ImageMesh::BuildFilled(Rect rect, Image::FillMethod method, float amount) {
    amount = Clamp01(amount);
    if (amount <= 0) return;
    switch (method) {
        case Image::FillMethod::Horizontal:
            AddQuad({rect.x, rect.y, rect.width * amount, rect.height}, {0, 0, amount, 1});
            return;
        case Image::FillMethod::Vertical:
            // An amount of 0.25 shows the texture from v = 0.75 to 1, its bottom quarter, so the
            // picture is uncovered rather than squeezed.
            AddQuad({rect.x, rect.y, rect.width, rect.height * amount}, {0, 1 - amount, 1, amount});
            return;
        case Image::FillMethod::Radial360:
            break;
    }
    // A full circle is the whole rectangle; one quad keeps quadsOnly true, which the fan would
    // clear.
    if (amount >= 1) return BuildSimple(rect);
    // Angles run clockwise from straight up; a ray from the centre meets the rectangle's edge once.
    const Vector2 c = rect.Center();
    const float hw = rect.width / 2, hh = rect.height / 2;
    if (hw <= 0 || hh <= 0) return;
    auto edgePoint = [&](float angle) {
        float dx = std::sin(angle), dy = std::cos(angle);
        // The distance to the vertical and horizontal sides along the ray; the nearer one is where
        // it leaves. A ray almost parallel to a side never meets it, hence infinity.
        float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : INFINITY;
        float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : INFINITY;
        float t = std::min(tx, ty);
        return Vector2{c.x + dx * t, c.y + dy * t};
    };
    // The angle of the top right corner from straight up: 45 degrees in a square, larger in a wide
    // rectangle.
    const float corner = std::atan2(hw, hh);
    const float cornerAngles[4] = {corner, kPi - corner, kPi + corner, 2 * kPi - corner};
    const Vector2 corners[4] = {
        {c.x + hw, c.y + hh}, {c.x + hw, c.y - hh}, {c.x - hw, c.y - hh}, {c.x - hw, c.y + hh}};
    const float end = amount * 2 * kPi;

    int centre = AddVertex(rect, c);
    int prev = AddVertex(rect, edgePoint(0));
    // Adds the corners the sweep has passed. In a square at amount 0.5 the end is 180 degrees, so
    // the corners at 45 and 135 are added and the closing point lies at the bottom middle, three
    // triangles in all.
    for (int i = 0; i < 4 && cornerAngles[i] < end; ++i) {
        int next = AddVertex(rect, corners[i]);
        indices.insert(indices.end(), {centre, prev, next});
        prev = next;
    }
    int last = AddVertex(rect, edgePoint(end));
    indices.insert(indices.end(), {centre, prev, last});
}

Rect ImageMesh::PreserveAspect(Rect rect, const Sprite& sprite) {
    if (sprite.width <= 0 || sprite.height <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    float spriteAspect = float(sprite.width) / float(sprite.height);
    float rectAspect = rect.width / rect.height;
    Vector2 c = rect.Center();
    // A 200 x 100 sprite in a 100 x 100 rectangle has aspect 2 against 1, so the width stays 100
    // and the height becomes 50, centred.
    if (spriteAspect > rectAspect) {
        float h = rect.width / spriteAspect;
        return {rect.x, c.y - h / 2, rect.width, h};
    }
    float w = rect.height * spriteAspect;
    return {c.x - w / 2, rect.y, w, rect.height};
}

}  // namespace Engine
