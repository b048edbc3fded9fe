#pragma once
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// The two faces text is drawn with (regular and bold), read once from their files and opened at each pixel
/// size on first use.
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

    /// The face at a pixel size (clamped to 1..1000); null when it cannot be opened.
    TTF_Font* Get(int pixelSize, bool bold);

private:
    std::vector<unsigned char> regular_;
    std::vector<unsigned char> bold_;
    std::map<std::pair<int, bool>, TTF_Font*> open_;
};

}  // namespace Engine
