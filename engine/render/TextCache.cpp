/*
 * Measures text through the font set and keeps two maps keyed by strings: finished layouts, and
 * one texture per drawn line. Layout passes this object to TextLayout::Build as the measurer, so
 * measuring and drawing use the same fonts. Each lookup stamps its entry with the current frame
 * number, and EndFrame, called once after a frame's drawing, uses those stamps to decide what to
 * free.
 */
#include "engine/render/TextCache.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/render/CacheAge.h"

namespace Engine {

namespace {

std::string LineKey(const std::string& text, int pixelSize, bool bold) {
    // The letter after the size ends the digits, so size 2 with "4x" gives "2r4x" and cannot meet
    // size 24 with "x", which gives "24rx".
    std::string key = std::to_string(pixelSize);
    key += bold ? 'b' : 'r';
    key += text;
    return key;
}

}  // namespace

TextCache::~TextCache() {
    for (auto& [key, line] : lines_)
        if (line.texture) SDL_DestroyTexture(line.texture);
}

int TextCache::Width(std::string_view line, int pixelSize, bool bold) {
    TTF_Font* font = fonts_.Get(pixelSize, bold);
    if (!font || line.empty()) return 0;
    // SDL_ttf needs a terminated string, which a view into a longer text does not provide.
    std::string s(line);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

int TextCache::LineSkip(int pixelSize, bool bold) {
    TTF_Font* font = fonts_.Get(pixelSize, bold);
    // Without a font, lines still advance by the pixel size, though their width counts as 0.
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

int TextCache::LineHeight(int pixelSize, bool bold) {
    TTF_Font* font = fonts_.Get(pixelSize, bold);
    if (!font) return pixelSize;
    // Accents and descenders can reach a pixel or two past the font's nominal height; the box holds them.
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, "\xC3\x89\xC3\x85gjy_|", &w, &h) != 0) h = 0;
    return std::max(TTF_FontHeight(font), h);
}

// Sizes of 100.04 and 100.09 share the key 1000, so the second caller gets the placement computed
// for the first. The reference stays valid while other layouts are added, until EndFrame drops the
// entry.
const TextLayout& TextCache::Layout(const std::string& text, int pixelSize, bool bold, float boxWidth,
                                    float boxHeight, bool wrap, bool bestFit, TextAnchor alignment) {
    // Box sizes are keyed to a tenth of a pixel: finer changes do not move any glyph.
    std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + (wrap ? "w" : "-") +
                      (bestFit ? "f" : "-") + std::to_string(int(alignment)) + ":" +
                      std::to_string(int(boxWidth * 10)) + "x" + std::to_string(int(boxHeight * 10)) + ":" +
                      text;
    // Build runs only for a new key. It calls back into the measuring methods, which leave
    // layouts_ alone, so the iterator stays valid.
    auto [it, inserted] = layouts_.try_emplace(std::move(key));
    if (inserted)
        it->second.layout =
            TextLayout::Build(text, pixelSize, bold, boxWidth, boxHeight, wrap, bestFit, alignment, *this);
    it->second.lastUsed = frame_;
    return it->second.layout;
}

SDL_Texture* TextCache::LockableTexture(SDL_Surface* surface) {
    // The font renders ARGB8888 already; a converted copy is made only for another layout.
    const bool argbAlready = surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    // The caller keeps ownership of its surface; only a converted copy is freed here.
    SDL_Surface* argb =
        argbAlready ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Texture* texture = argb ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                    SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h)
                                : nullptr;
    if (texture) SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch);
    if (argb && !argbAlready) SDL_FreeSurface(argb);
    return texture;
}

const TextCache::LineTexture* TextCache::Line(const std::string& text, int pixelSize, bool bold) {
    auto [it, inserted] = lines_.try_emplace(LineKey(text, pixelSize, bold));
    LineTexture& line = it->second;
    line.lastUsed = frame_;
    // A line that failed to draw keeps its entry with a null texture, so later calls return null
    // without rendering again until the entry is dropped.
    if (inserted) {
        line.madeAt = frame_;
        TTF_Font* font = fonts_.Get(pixelSize, bold);
        SDL_Surface* surface =
            font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        if (surface) {
            line.texture =
                lockable_ ? LockableTexture(surface) : SDL_CreateTextureFromSurface(renderer_, surface);
            line.width = surface->w;
            line.height = surface->h;
            line.serial = nextSerial_++;
            // Four bytes a pixel: a 200 × 30 line adds 24000. The drop step in EndFrame subtracts
            // the same product, so width and height must not change once counted.
            bytes_ += size_t(line.width) * size_t(line.height) * 4;
            SDL_FreeSurface(surface);
            if (line.texture) {
                SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(line.texture, SDL_ScaleModeLinear);
            }
        }
    }
    return line.texture ? &line : nullptr;
}

void TextCache::EndFrame(uint64_t keepFrames, size_t budgetBytes) {
    auto drop = [&](auto it) {
        bytes_ -= size_t(it->second.width) * size_t(it->second.height) * 4;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        return lines_.erase(it);
    };
    // Trimming goes down to half the budget, from 12 MiB to 6 by default, so a steady flow of new
    // lines does not cause a sort every frame. Lines drawn this frame stay even if they alone
    // exceed it.
    if (bytes_ > budgetBytes) {
        // Oldest first, never a line this frame drew.
        std::vector<std::pair<uint64_t, std::string>> byAge;
        // Keys are copied because erasing a line destroys the key stored in the map.
        for (auto& [key, line] : lines_)
            if (line.lastUsed < frame_) byAge.emplace_back(line.lastUsed, key);
        std::sort(byAge.begin(), byAge.end());
        for (auto& [used, key] : byAge) {
            if (bytes_ <= budgetBytes / 2) break;
            drop(lines_.find(key));
        }
    }
    // The count moves on only after the budget pass, which recognises this frame's lines by a
    // stamp equal to frame_.
    ++frame_;
    // Sweeping every 30th frame lets entries outlive keepFrames a little: with 120, a layout last
    // used in frame 1 goes at frame 150.
    if (frame_ % 30 != 0) return;
    for (auto it = lines_.begin(); it != lines_.end();)
        it = CacheAge::Stale(frame_, it->second.lastUsed, it->second.madeAt, keepFrames) ? drop(it)
                                                                                         : std::next(it);
    for (auto it = layouts_.begin(); it != layouts_.end();)
        it = frame_ - it->second.lastUsed > keepFrames ? layouts_.erase(it) : std::next(it);
    fonts_.Trim();
}

}  // namespace Engine
