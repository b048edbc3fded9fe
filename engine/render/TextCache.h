#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/FontSet.h"
#include "engine/render/TextLayout.h"

namespace Engine {

/// Text for one SDL renderer: measures with the font set, keeps laid-out labels and one texture per
/// (line, pixel size, bold), white on transparent so a colour modulation tints it. Entries that have not been
/// used for a while are dropped at the end of a frame.
class TextCache : public TextMeasurer {
public:
    struct LineTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0, madeAt = 0;
        /// A new number for every texture made, to tell pictures apart where an address is reused.
        uint64_t serial = 0;
    };

    /// `lockable`: line textures are streaming ones, which a software picture can read to blend itself.
    TextCache(SDL_Renderer* renderer, FontSet& fonts, bool lockable = false)
        : renderer_(renderer), fonts_(fonts), lockable_(lockable) {}
    ~TextCache() override;
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    const TextLayout& Layout(const std::string& text, int pixelSize, bool bold, float boxWidth,
                             float boxHeight, bool wrap, bool bestFit, TextAnchor alignment);
    /// The texture of one line; null when the font cannot draw it.
    const LineTexture* Line(const std::string& text, int pixelSize, bool bold);

    /// Frees what the last `keepFrames` frames did not use, and the least recently used lines beyond a
    /// budget of texture bytes (a counting score makes a new line every frame).
    void EndFrame(uint64_t keepFrames = 120, size_t budgetBytes = size_t(12) << 20);
    size_t TextureCount() const { return lines_.size(); }
    size_t TextureBytes() const { return bytes_; }

    int Width(std::string_view line, int pixelSize, bool bold) override;
    int LineSkip(int pixelSize, bool bold) override;
    int LineHeight(int pixelSize, bool bold) override;

private:
    struct CachedLayout {
        TextLayout layout;
        uint64_t lastUsed = 0;
    };
    SDL_Texture* LockableTexture(SDL_Surface* surface);

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    bool lockable_;
    uint64_t frame_ = 1;
    uint64_t nextSerial_ = 1;
    size_t bytes_ = 0;
    std::unordered_map<std::string, LineTexture> lines_;
    std::unordered_map<std::string, CachedLayout> layouts_;
};

}  // namespace Engine
