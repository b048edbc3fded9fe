#pragma once
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// The two faces text is drawn with (regular and bold), read once from their files and opened at each pixel
/// size on first use. Sizes not used for a while are closed (Trim): text that grows in an animation, or
/// that shrinks to fit its box, asks for a new size every step, and each open size keeps its own glyphs.
class FontSet {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    FontSet() = default;
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    /// Reads both font files. False with a message naming the missing file (and the package that ships it).
    bool Load(std::string* error, const std::string& regularPath = kRegularPath,
              const std::string& boldPath = kBoldPath);
    bool Loaded() const { return !regular_.empty() && !bold_.empty(); }

    /// The face at a pixel size (clamped to 1..1000); null when it cannot be opened. Valid until the next
    /// Trim.
    TTF_Font* Get(int pixelSize, bool bold);
    /// Closes the least recently used faces beyond `keep`; call it between frames.
    void Trim(size_t keep = kKeptOpen);
    size_t OpenCount() const { return open_.size(); }

    /// More than a screen's labels use at once, in every size they are shown at.
    static constexpr size_t kKeptOpen = 48;

private:
    struct Open {
        TTF_Font* font = nullptr;
        uint64_t lastUsed = 0;
    };
    std::vector<unsigned char> regular_;
    std::vector<unsigned char> bold_;
    std::map<std::pair<int, bool>, Open> open_;
    uint64_t uses_ = 0;
};

}  // namespace Engine
