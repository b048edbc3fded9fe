#include "engine/render/FontSet.h"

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
    for (auto& [key, font] : open_) TTF_CloseFont(font);
}

bool FontSet::Load(std::string* error, const std::string& regularPath, const std::string& boldPath) {
    for (auto [path, data] : {std::pair{&regularPath, &regular_}, std::pair{&boldPath, &bold_}}) {
        if (!ReadFile(*path, *data)) {
            if (error) *error = "font not found: " + *path + " (install the package fonts-dejavu-core)";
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
    pixelSize = pixelSize < 1 ? 1 : (pixelSize > 1000 ? 1000 : pixelSize);
    auto key = std::pair{pixelSize, bold};
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    const auto& data = bold ? bold_ : regular_;
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), int(data.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    open_[key] = font;
    return font;
}

}  // namespace Engine
