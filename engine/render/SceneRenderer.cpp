/*
 * Turns a scene into a list of drawing steps and, through Render, plays them. Record fixes the
 * camera's view and walks the roots; DrawObject carries the world matrix and opacity down the tree
 * and hands each drawable component to its own draw method. Those build a mesh in local units and
 * pass it to Submit, which records either whole-rectangle copies (CopyRectangles, software
 * renderer only) or triangles in pixels. The target list, the current component with its step
 * number, and the mesh and vertex buffers are members reused throughout the walk, so recordings
 * must not be nested.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// Without the clamp a channel of 1.2 would become 306 and wrap to 50 in the byte. Halves round up:
// 0.5 gives 127.5, stored as 128.
Uint8 ToByte(float v) { return Uint8(std::lround(Clamp01(v) * 255.0f)); }

SDL_Color ToSdl(Color c, float alpha) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a * alpha)}; }

// Also true for a mirrored matrix or a half turn, so code that needs upright rectangles must check
// the signs of a and d as well.
bool AxisAligned(const Affine2D& m) { return std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f; }

// Opacity of an object's own UI groups applied to what its parent passed down; a group that ignores the
// groups above starts afresh from the object's own groups.
float GroupAlpha(const SceneObject& object, float parentAlpha) {
    // Several groups on one object multiply: 0.5 and 0.8 under a parent's 0.5 give 0.2, or 0.4 as
    // soon as one of them ignores its parents.
    float own = 1;
    bool ignoreParents = false;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* c = object.ComponentAt(i);
        // A disabled or dying group counts for nothing, neither its alpha nor its wish to ignore
        // the groups above.
        if (c->DrawnAs() != Component::Drawn::Group || !c->Enabled() || c->IsDestroyRequested()) continue;
        auto* group = static_cast<const CanvasGroup*>(c);
        own *= group->Alpha();
        ignoreParents = ignoreParents || group->IgnoreParentGroups();
    }
    return ignoreParents ? own : parentAlpha * own;
}

}  // namespace

bool SceneRenderer::IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // A failed query counts as not software, which selects the triangle path.
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The caches are built from software_, so it has to stay declared before them in the class:
// members are initialised in declaration order.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontSet& fonts)
    : renderer_(renderer),
      software_(IsSoftware(renderer)),
      sprites_(renderer, software_),
      scaled_(renderer, software_),
      texts_(renderer, fonts, software_) {}

void SceneRenderer::Render(const Scene& scene, int width, int height) {
    Record(scene, width, height, own_);
    own_.Play(renderer_);
}

void SceneRenderer::Record(const Scene& scene, int width, int height, DrawList& out) {
    stats_ = {};
    out_ = &out;
    out.Clear();
    // At least one pixel, so that the scale below does not become zero for an empty window.
    view_.width = float(std::max(1, width));
    view_.height = float(std::max(1, height));
    const Camera* camera = Camera::Main();
    float orthographicSize = camera ? camera->OrthographicSize() : 5;
    // The view is twice the orthographic size high: 720 pixels at size 5 give 72 pixels per unit.
    // Width only decides how much is seen at the sides.
    view_.pixelsPerUnit = view_.height / (2 * orthographicSize);
    view_.centre = camera && camera->GetTransform() ? camera->GetTransform()->Position().XY() : Vector2{};

    Color bg = camera ? camera->BackgroundColor() : Color{0, 0, 0, 1};
    // Keyed by the renderer itself, since no component owns the background. Unblended and opaque,
    // it replaces whatever the target held before.
    out.Fill(this, 0, {0, 0, width, height}, {ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255},
             SDL_BLENDMODE_NONE);

    for (size_t i = 0; i < scene.RootCount(); ++i) DrawObject(*scene.RootAt(i), Affine2D{}, 1);
    // The background fill is counted as a draw call too.
    stats_.drawCalls = int(out.Size());
    stats_.triangles = int(out.Triangles());
    // The caller's list may not outlive this call, so the pointer goes back to the member list.
    out_ = &own_;
    // Ageing comes after the walk, when everything in use has been stamped with the current frame
    // number.
    sprites_.EndFrame();
    scaled_.EndFrame();
    texts_.EndFrame();
}

void SceneRenderer::DrawObject(const SceneObject& object, const Affine2D& parentWorld, float parentAlpha) {
    // Returning here hides the whole subtree, not just this object.
    if (!object.ActiveSelf() || object.IsDestroyRequested()) return;
    const Transform* transform = object.GetTransform();
    const Affine2D world = transform ? parentWorld * transform->LocalMatrix() : parentWorld;
    const float alpha = GroupAlpha(object, parentAlpha);
    ++stats_.objects;
    // Zero opacity skips only the object's own components. The children are still visited, because
    // a group further down may ignore its parents and be visible again.
    if (alpha > 0) {
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            const Component* c = object.ComponentAt(i);
            if (!c->Enabled() || c->IsDestroyRequested()) continue;
            // Component and part number together name a step. Numbering restarts for each
            // component, so steps added by one do not renumber those of another.
            source_ = c, part_ = 0;
            switch (c->DrawnAs()) {
                case Component::Drawn::Image:
                    DrawImage(*static_cast<const Image*>(c), world, alpha);
                    break;
                case Component::Drawn::Text:
                    DrawText(*static_cast<const Text*>(c), world, alpha);
                    break;
                case Component::Drawn::Sprite:
                    DrawSpriteRenderer(*static_cast<const SpriteRenderer*>(c), world, alpha);
                    break;
                case Component::Drawn::TextMesh:
                    DrawTextMesh(*static_cast<const TextMesh*>(c), world, alpha);
                    break;
                case Component::Drawn::Nothing:
                case Component::Drawn::Group:
                    break;
            }
        }
    }
    // Children are recorded after the object's own components and so lie on top of them.
    for (size_t i = 0; i < object.ChildCount(); ++i) DrawObject(*object.Child(i), world, alpha);
}

void SceneRenderer::DrawImage(const Image& image, const Affine2D& world, float alpha) {
    const RectTransform* rt = image.GetSceneObject()->GetRectTransform();
    if (!rt) return;
    Color color = image.GetColor();
    if (color.a * alpha <= 0) return;
    Rect rect = rt->GetRect();
    const Sprite* sprite = image.GetSprite();
    // A sprite without area is treated as no sprite: the image becomes a plain coloured rectangle.
    if (sprite && (sprite->width <= 0 || sprite->height <= 0)) sprite = nullptr;
    // The software path makes its own pieces; the full texture is made only if triangles need it.
    SDL_Texture* texture = sprite && !software_ ? sprites_.Get(*sprite) : nullptr;
    if (sprite && !software_ && !texture) return;  // a sprite that cannot be shown draws nothing
    if (sprite && image.PreserveAspect() && image.GetType() != Image::Type::Sliced)
        rect = ImageMesh::PreserveAspect(rect, *sprite);

    mesh_.Clear();
    switch (image.GetType()) {
        case Image::Type::Simple:
            mesh_.BuildSimple(rect);
            break;
        case Image::Type::Sliced:
            if (sprite && sprite->HasBorder())
                mesh_.BuildSliced(rect, *sprite);
            else
                mesh_.BuildSimple(rect);
            break;
        case Image::Type::Filled:
            mesh_.BuildFilled(rect, image.GetFillMethod(), image.FillAmount());
            break;
    }
    Submit(texture, sprite, mesh_, world, ToSdl(color, alpha));
}

float SceneRenderer::PixelsPerLocalUnit(const Affine2D& world) const {
    // The root of the determinant is the geometric mean of the two scales, unaffected by rotation:
    // scales 2 and 8 give 4. Text thus gets one pixel size even when stretched unevenly.
    return view_.pixelsPerUnit * std::sqrt(std::fabs(world.a * world.d - world.b * world.c));
}

void SceneRenderer::DrawText(const Text& text, const Affine2D& world, float alpha) {
    const RectTransform* rt = text.GetSceneObject()->GetRectTransform();
    if (!rt || text.GetText().empty()) return;
    Color color = text.GetColor();
    if (color.a * alpha <= 0) return;
    float scale = PixelsPerLocalUnit(world);
    // A collapsed transform has scale zero, and DrawLines divides by this value.
    if (scale <= 0) return;
    Rect rect = rt->GetRect();
    int pixelSize = std::max(1, int(std::lround(text.FontSize() * scale)));
    const TextLayout& layout =
        texts_.Layout(text.GetText(), pixelSize, text.Bold(), rect.width * scale, rect.height * scale,
                      text.Wrap(), text.BestFit(), text.Alignment());
    // Layout runs down from the box's top while local y runs up, so the origin is the rectangle's
    // upper edge. Best fit may have chosen a smaller size than requested, which is why DrawLines
    // takes the size from the layout.
    DrawLines(layout, text.Bold(), {rect.x, rect.y + rect.height}, scale, world, ToSdl(color, alpha));
}

void SceneRenderer::DrawTextMesh(const TextMesh& text, const Affine2D& world, float alpha) {
    if (text.GetText().empty() || text.CharacterSize() <= 0) return;
    Color color = text.GetColor();
    if (color.a * alpha <= 0) return;
    float scale = PixelsPerLocalUnit(world);
    if (scale <= 0) return;
    int pixelSize = std::max(1, int(std::lround(text.CharacterSize() * scale)));
    // A box of no size centred on the origin: the lines centre on the object's position.
    const TextLayout& layout =
        texts_.Layout(text.GetText(), pixelSize, text.Bold(), 0, 0, false, false, TextAnchor::MiddleCenter);
    DrawLines(layout, text.Bold(), {0, 0}, scale, world, ToSdl(color, alpha));
}

void SceneRenderer::DrawLines(const TextLayout& layout, bool bold, Vector2 origin, float pixelsPerLocal,
                              const Affine2D& world, SDL_Color color) {
    for (const auto& line : layout.lines) {
        const TextCache::LineTexture* tex = texts_.Line(line.text, layout.pixelSize, bold);
        if (!tex) continue;
        // Pixels are turned back into local units here, and the world matrix and view scale them
        // up again. At 2 pixels per unit, a line at y 30 with a 20-pixel texture starts 15 units
        // below the origin and is 10 high.
        float w = tex->width / pixelsPerLocal, h = tex->height / pixelsPerLocal;
        float x = origin.x + line.x / pixelsPerLocal;
        float top = origin.y - line.y / pixelsPerLocal;
        mesh_.Clear();
        mesh_.AddQuad({x, top - h, w, h}, {0, 0, 1, 1});
        Submit(tex->texture, nullptr, mesh_, world, color, tex->serial, true);
    }
}

void SceneRenderer::DrawSpriteRenderer(const SpriteRenderer& sprite, const Affine2D& world, float alpha) {
    Color color = sprite.GetColor();
    if (color.a * alpha <= 0) return;
    const Sprite* s = sprite.GetSprite();
    if (s && (s->width <= 0 || s->height <= 0)) s = nullptr;
    SDL_Texture* texture = s && !software_ ? sprites_.Get(*s) : nullptr;
    if (s && !software_ && !texture) return;
    Vector2 size = sprite.Size();
    mesh_.Clear();
    mesh_.BuildSimple({-size.x / 2, -size.y / 2, size.x, size.y});
    Submit(texture, s, mesh_, world, ToSdl(color, alpha));
}

bool SceneRenderer::CopyRectangles(SDL_Texture* texture, const Sprite* sprite, const ImageMesh& mesh,
                                   const Affine2D& world, SDL_Color color, uint64_t content) {
    // Decided before any step is recorded, so on false Submit can draw the same mesh as triangles
    // without doubling anything.
    if (!mesh.quadsOnly || !AxisAligned(world) || world.a <= 0 || world.d <= 0) return false;
    // Each quad is four vertices in the order bottom left, bottom right, top right, top left.
    for (size_t q = 0; q + 3 < mesh.vertices.size(); q += 4) {
        const auto& bl = mesh.vertices[q];
        const auto& tr = mesh.vertices[q + 2];
        Vector2 p0 = view_.ToPixel(world.Apply(Vector3(bl.position)));
        Vector2 p1 = view_.ToPixel(world.Apply(Vector3(tr.position)));
        // Edges are rounded one by one, so pieces that share an edge meet without a gap or an overlap.
        int x0 = int(std::lround(p0.x)), x1 = int(std::lround(p1.x));
        // Pixel y runs downwards, so the top edge comes from the upper right corner.
        int y0 = int(std::lround(p1.y)), y1 = int(std::lround(p0.y));
        SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
        if (dst.w <= 0 || dst.h <= 0 || x1 < 0 || y1 < 0 || x0 > int(view_.width) || y0 > int(view_.height))
            continue;
        if (!texture && !sprite) {
            // Opaque colour replaces what is below exactly as blending it would, and faster.
            out_->Fill(source_, part_++, dst, color,
                       color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            continue;
        }
        SDL_Texture* piece = texture;
        bool opaque = false;
        if (sprite) {
            // Texture coordinates of the quad's top left (vertex 3) and bottom right (vertex 1) in pixels.
            const auto& tl = mesh.vertices[q + 3];
            const auto& br = mesh.vertices[q + 1];
            // The source rectangle in sprite pixels: u from 0.25 to 0.75 of a 64-pixel width gives
            // 16 to 48. Very thin slices are widened to one pixel below.
            int sx0 = int(std::lround(tl.uv.x * sprite->width)),
                sx1 = int(std::lround(br.uv.x * sprite->width));
            int sy0 = int(std::lround(tl.uv.y * sprite->height)),
                sy1 = int(std::lround(br.uv.y * sprite->height));
            const ScaledSpriteCache::Piece* p = scaled_.Get(
                *sprite, {sx0, sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)}, dst.w, dst.h);
            if (!p) continue;
            piece = p->texture;
            opaque = p->opaque;
            content = p->serial;
        } else {
            // A text line is made at its on-screen size: copy it pixel for pixel.
            int w = 0, h = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            // The texture's own size replaces the rounded one: edges at 10.49 and 30.51 would
            // round to a width of 21 and stretch a 20-pixel line.
            dst.x = int(std::lround(p0.x)), dst.y = int(std::lround(p1.y));
            dst.w = w, dst.h = h;
        }
        out_->Copy(source_, part_++, piece, content, dst, color,
                   opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    return true;
}

void SceneRenderer::Submit(SDL_Texture* texture, const Sprite* sprite, const ImageMesh& mesh,
                           const Affine2D& world, SDL_Color color, uint64_t content, bool snap) {
    if (mesh.Empty()) return;
    if (software_ && CopyRectangles(texture, sprite, mesh, world, color, content)) return;
    // On the software path the full sprite texture is first asked for here, once rectangles have
    // been ruled out.
    if (sprite && !texture) texture = sprites_.Get(*sprite);
    if (sprite && !texture) return;
    // The version marks a change of pixels even when the texture's address stays the same.
    if (sprite) content = sprite->version;
    vertices_.clear();
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const auto& v : mesh.vertices) {
        Vector2 p = view_.ToPixel(world.Apply(Vector3(v.position)));
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        vertices_.push_back({{p.x, p.y}, color, {v.uv.x, v.uv.y}});
    }
    // Off-screen pieces cost the software renderer time for nothing.
    if (maxX < 0 || maxY < 0 || minX > view_.width || minY > view_.height) return;
    // All vertices move by the same offset, so the size is kept: a left edge at 10.3 shifts
    // everything by -0.3.
    if (snap && AxisAligned(world)) {
        // Text textures are made at their on-screen size; whole-pixel positions keep them sharp.
        float dx = std::round(minX) - minX, dy = std::round(minY) - minY;
        for (SDL_Vertex& v : vertices_) v.position.x += dx, v.position.y += dy;
    }
    // The indices come straight from the mesh, so the vertices must stay in its order, one for
    // one.
    out_->Geometry(source_, part_++, texture, content, vertices_, mesh.indices);
}

}  // namespace Engine
