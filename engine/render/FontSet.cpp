/*
 * Keeps the regular and bold font files in memory and opens them at each size on demand. Load must
 * succeed before Get hands out fonts; Get caches them by size and weight and stamps each use, and
 * Trim closes those unused longest. Open fonts read from the loaded bytes, so these must stay
 * unchanged while a font is open.
 */
#include "engine/render/FontSet.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace Engine {

namespace {

bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !out.empty();
}

}  // namespace

FontSet::~FontSet() {
    for (auto& [key, open] : open_)
        if (open.font) TTF_CloseFont(open.font);
}

bool FontSet::Load(std::string* error, const std::string& regularPath, const std::string& boldPath) {
    for (auto [path, data] : {std::pair{&regularPath, &regular_}, std::pair{&boldPath, &bold_}}) {
        if (!ReadFile(*path, *data)) {
            if (error) *error = "font not found: " + *path + " (install the package fonts-dejavu-core)";
            // Both are dropped, so a failure on the bold file does not leave the regular one
            // loaded alone.
            regular_.clear(), bold_.clear();
            return false;
        }
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (error) *error = std::string("cannot start the font library: ") + TTF_GetError();
        return false;
    }
    return true;
}

TTF_Font* FontSet::Get(int pixelSize, bool bold) {
    if (!Loaded()) return nullptr;
    // Sizes are held to 1 to 1000, so 0 and 1 share one entry.
    pixelSize = pixelSize < 1 ? 1 : (pixelSize > 1000 ? 1000 : pixelSize);
    auto key = std::pair{pixelSize, bold};
    Open& open = open_[key];
    // A counter rather than a clock, so each stamp is unique and the order of use is exact.
    open.lastUsed = ++uses_;
    if (open.font) return open.font;
    const auto& data = bold ? bold_ : regular_;
    // SDL reads the bytes in place without copying them. The 1 in the next call makes the font
    // library close the stream itself, even when opening fails.
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), int(data.size()));
    open.font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (open.font) TTF_SetFontHinting(open.font, TTF_HINTING_LIGHT);
    // A failed open leaves a null entry, which the next call for that size tries again.
    return open.font;
}

// Pointers from Get to the closed fonts become invalid, so callers must not hold them across this
// call.
void FontSet::Trim(size_t keep) {
    if (open_.size() <= keep) return;
    std::vector<std::pair<uint64_t, std::pair<int, bool>>> byUse;
    byUse.reserve(open_.size());
    for (const auto& [key, open] : open_) byUse.emplace_back(open.lastUsed, key);
    std::sort(byUse.begin(), byUse.end());
    // Oldest first: with 10 entries and `keep` 4, the entries 0 to 5 go.
    for (size_t i = 0; i + keep < byUse.size(); ++i) {
        auto it = open_.find(byUse[i].second);
        if (it->second.font) TTF_CloseFont(it->second.font);
        open_.erase(it);
    }
}

}  // namespace Engine
