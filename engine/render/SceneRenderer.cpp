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

Uint8 ToByte(float v) { return Uint8(std::lround(Clamp01(v) * 255.0f)); }

SDL_Color ToSdl(Color c, float alpha) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a * alpha)}; }

bool AxisAligned(const Affine2D& m) { return std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f; }

// Opacity of an object's own UI groups applied to what its parent passed down; a group that ignores the
// groups above starts afresh from the object's own groups.
float GroupAlpha(const SceneObject& object, float parentAlpha) {
    float own = 1;
    bool ignoreParents = false;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* group = dynamic_cast<const CanvasGroup*>(object.ComponentAt(i));
        if (!group || !group->Enabled() || group->IsDestroyRequested()) continue;
        own *= group->Alpha();
        ignoreParents = ignoreParents || group->IgnoreParentGroups();
    }
    return ignoreParents ? own : parentAlpha * own;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontSet& fonts)
    : renderer_(renderer), sprites_(renderer), texts_(renderer, fonts) {}

void SceneRenderer::Render(const Scene& scene, int width, int height) {
    stats_ = {};
    view_.width = float(std::max(1, width));
    view_.height = float(std::max(1, height));
    const Camera* camera = Camera::Main();
    float orthographicSize = camera ? camera->OrthographicSize() : 5;
    view_.pixelsPerUnit = view_.height / (2 * orthographicSize);
    view_.centre = camera && camera->GetTransform() ? camera->GetTransform()->Position().XY() : Vector2{};

    Color bg = camera ? camera->BackgroundColor() : Color{0, 0, 0, 1};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
    SDL_Rect all{0, 0, width, height};
    SDL_RenderFillRect(renderer_, &all);
    // Untextured geometry blends with the draw blend mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    for (size_t i = 0; i < scene.RootCount(); ++i) DrawObject(*scene.RootAt(i), Affine2D{}, 1);
    Flush();
    sprites_.EndFrame();
    texts_.EndFrame();
}

void SceneRenderer::DrawObject(const SceneObject& object, const Affine2D& parentWorld, float parentAlpha) {
    if (!object.ActiveSelf() || object.IsDestroyRequested()) return;
    const Transform* transform = object.GetTransform();
    const Affine2D world = transform ? parentWorld * transform->LocalMatrix() : parentWorld;
    const float alpha = GroupAlpha(object, parentAlpha);
    ++stats_.objects;
    if (alpha > 0) {
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            const Component* c = object.ComponentAt(i);
            if (!c->Enabled() || c->IsDestroyRequested()) continue;
            if (auto* image = dynamic_cast<const Image*>(c)) DrawImage(*image, world, alpha);
            else if (auto* text = dynamic_cast<const Text*>(c)) DrawText(*text, world, alpha);
            else if (auto* sprite = dynamic_cast<const SpriteRenderer*>(c)) DrawSpriteRenderer(*sprite, world, alpha);
            else if (auto* mesh = dynamic_cast<const TextMesh*>(c)) DrawTextMesh(*mesh, world, alpha);
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) DrawObject(*object.Child(i), world, alpha);
}

void SceneRenderer::DrawImage(const Image& image, const Affine2D& world, float alpha) {
    const RectTransform* rt = image.GetSceneObject()->GetRectTransform();
    if (!rt) return;
    Color color = image.GetColor();
    if (color.a * alpha <= 0) return;
    Rect rect = rt->GetRect();
    const Sprite* sprite = image.GetSprite();
    SDL_Texture* texture = sprite ? sprites_.Get(*sprite) : nullptr;
    if (sprite && !texture) return;  // a sprite that cannot be shown draws nothing rather than a white box
    if (sprite && image.PreserveAspect() && image.GetType() != Image::Type::Sliced)
        rect = ImageMesh::PreserveAspect(rect, *sprite);

    mesh_.Clear();
    switch (image.GetType()) {
        case Image::Type::Simple: mesh_.BuildSimple(rect); break;
        case Image::Type::Sliced:
            if (sprite && sprite->HasBorder()) mesh_.BuildSliced(rect, *sprite);
            else mesh_.BuildSimple(rect);
            break;
        case Image::Type::Filled: mesh_.BuildFilled(rect, image.GetFillMethod(), image.FillAmount()); break;
    }
    Submit(texture, mesh_, world, ToSdl(color, alpha));
}

float SceneRenderer::PixelsPerLocalUnit(const Affine2D& world) const {
    return view_.pixelsPerUnit * std::sqrt(std::fabs(world.a * world.d - world.b * world.c));
}

void SceneRenderer::DrawText(const Text& text, const Affine2D& world, float alpha) {
    const RectTransform* rt = text.GetSceneObject()->GetRectTransform();
    if (!rt || text.GetText().empty()) return;
    Color color = text.GetColor();
    if (color.a * alpha <= 0) return;
    float scale = PixelsPerLocalUnit(world);
    if (scale <= 0) return;
    Rect rect = rt->GetRect();
    int pixelSize = std::max(1, int(std::lround(text.FontSize() * scale)));
    const TextLayout& layout = texts_.Layout(text.GetText(), pixelSize, text.Bold(), rect.width * scale,
                                             rect.height * scale, text.Wrap(), text.BestFit(), text.Alignment());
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
        float w = tex->width / pixelsPerLocal, h = tex->height / pixelsPerLocal;
        float x = origin.x + line.x / pixelsPerLocal;
        float top = origin.y - line.y / pixelsPerLocal;
        mesh_.Clear();
        mesh_.AddQuad({x, top - h, w, h}, {0, 0, 1, 1});
        Submit(tex->texture, mesh_, world, color, true);
    }
}

void SceneRenderer::DrawSpriteRenderer(const SpriteRenderer& sprite, const Affine2D& world, float alpha) {
    Color color = sprite.GetColor();
    if (color.a * alpha <= 0) return;
    const Sprite* s = sprite.GetSprite();
    SDL_Texture* texture = s ? sprites_.Get(*s) : nullptr;
    if (s && !texture) return;
    Vector2 size = sprite.Size();
    mesh_.Clear();
    mesh_.BuildSimple({-size.x / 2, -size.y / 2, size.x, size.y});
    Submit(texture, mesh_, world, ToSdl(color, alpha));
}

void SceneRenderer::Submit(SDL_Texture* texture, const ImageMesh& mesh, const Affine2D& world, SDL_Color color,
                           bool snap) {
    if (mesh.Empty()) return;
    if (texture != batchTexture_) {
        Flush();
        batchTexture_ = texture;
    }
    const int base = int(batchVertices_.size());
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const auto& v : mesh.vertices) {
        Vector2 p = view_.ToPixel(world.Apply(Vector3(v.position)));
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        batchVertices_.push_back({{p.x, p.y}, color, {v.uv.x, v.uv.y}});
    }
    // Off-screen pieces cost the software renderer time for nothing.
    if (maxX < 0 || maxY < 0 || minX > view_.width || minY > view_.height) {
        batchVertices_.resize(size_t(base));
        return;
    }
    if (snap && AxisAligned(world)) {
        // Text textures are made at their on-screen size; whole-pixel positions keep them sharp.
        float dx = std::round(minX) - minX, dy = std::round(minY) - minY;
        for (size_t i = size_t(base); i < batchVertices_.size(); ++i)
            batchVertices_[i].position.x += dx, batchVertices_[i].position.y += dy;
    }
    for (int i : mesh.indices) batchIndices_.push_back(base + i);
}

void SceneRenderer::Flush() {
    if (batchIndices_.empty()) {
        batchVertices_.clear();
        return;
    }
    SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), int(batchVertices_.size()),
                       batchIndices_.data(), int(batchIndices_.size()));
    ++stats_.drawCalls;
    stats_.triangles += int(batchIndices_.size() / 3);
    batchVertices_.clear();
    batchIndices_.clear();
}

}  // namespace Engine
