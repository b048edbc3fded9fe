#include "engine/render/Screenshot.h"

#include <SDL_image.h>

#include <memory>

#include "engine/platform/OutputFile.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/FontSet.h"
#include "engine/render/OffscreenRenderer.h"

namespace Engine {
namespace {

// An SDL stream that appends to a string, so that the picture is whole in memory before the file is touched.
size_t AppendWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}
Sint64 AppendSize(SDL_RWops* stream) {
    return static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size());
}
Sint64 AppendSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    return whence == RW_SEEK_CUR && offset == 0 ? AppendSize(stream) : -1;
}
int AppendClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

bool EncodePng(SDL_Surface* surface, std::string& png, std::string* error) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        if (error) *error = SDL_GetError();
        return false;
    }
    stream->size = AppendSize;
    stream->seek = AppendSeek;
    stream->write = AppendWrite;
    stream->close = AppendClose;
    stream->hidden.unknown.data1 = &png;
    if (IMG_SavePNG_RW(surface, stream, 1) != 0) {
        if (error) *error = std::string("cannot encode the picture: ") + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace

bool Screenshot(const Scene& scene, int width, int height, const std::string& file, std::string* error) {
    if (width < 1 || height < 1 || width > 8192 || height > 8192) {
        if (error) *error = "screenshot size must be between 1 and 8192 pixels a side";
        return false;
    }
    // Kept between calls: a script taking several screenshots pays for fonts and textures once.
    static FontSet fonts;
    static std::unique_ptr<OffscreenRenderer> target;
    if (!fonts.Loaded() && !fonts.Load(error)) return false;
    if (!target || target->Width() != width || target->Height() != height) {
        target.reset();
        target = std::make_unique<OffscreenRenderer>(width, height, fonts);
    }
    if (!target->Ok()) {
        if (error) *error = target->Error();
        target.reset();
        return false;
    }
    target->Draw(scene);
    std::string png;
    if (!EncodePng(target->Surface(), png, error)) return false;
    const PreferencesStore* store = PlayerPrefs::Store();
    std::string reason;
    if (OutputFile::Write(file, png, store ? store->OwnFiles() : std::vector<std::filesystem::path>{}, reason))
        return true;
    if (error) *error = reason;
    return false;
}

}  // namespace Engine
