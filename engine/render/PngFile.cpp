/*
 * Encodes pictures as PNG in memory and then hands the finished bytes to OutputFile. Encode gives
 * SDL_image a custom stream whose callbacks append to a string; the surface Save calls it and
 * writes the result, and the sprite Save wraps its pixels in a surface and calls that one. An
 * empty string from Encode means failure.
 */
#include "engine/render/PngFile.h"

#include <SDL_image.h>

#include <filesystem>
#include <vector>

#include "engine/platform/OutputFile.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/Sprite.h"

namespace Engine {
namespace {

void SetError(std::string* error, const std::string& message) {
    // Callers may pass null when they do not want the message.
    if (error) *error = message;
}

// An SDL stream that appends what the encoder writes to a string (`hidden.unknown.data1`).
std::string& Bytes(SDL_RWops* stream) { return *static_cast<std::string*>(stream->hidden.unknown.data1); }
size_t AppendWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    Bytes(stream).append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written, not bytes.
    return count;
}
Sint64 AppendSize(SDL_RWops* stream) { return static_cast<Sint64>(Bytes(stream).size()); }
// The encoder only asks where it is; the stream is always at its end.
Sint64 AppendSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    // Moving is refused, since data can only be appended.
    return whence == RW_SEEK_CUR && offset == 0 ? AppendSize(stream) : -1;
}
int AppendClose(SDL_RWops* stream) {
    // Frees the stream alone; the string belongs to Encode.
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

std::string PngFile::Encode(SDL_Surface* surface, std::string* error) {
    std::string png;
    if (!surface || surface->w < 1 || surface->h < 1) {
        SetError(error, "there is no picture to encode");
        return png;
    }
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        SetError(error, SDL_GetError());
        return png;
    }
    stream->size = AppendSize;
    stream->seek = AppendSeek;
    stream->write = AppendWrite;
    stream->close = AppendClose;
    stream->hidden.unknown.data1 = &png;
    // The last argument has the stream closed by the encoder, which ends in AppendClose, so it
    // must not be freed again here.
    if (IMG_SavePNG_RW(surface, stream, 1) != 0) {
        SetError(error, std::string("cannot encode the picture: ") + IMG_GetError());
        // Drops bytes written before the failure, so that Save does not take a partial picture for
        // a whole one.
        png.clear();
    }
    return png;
}

bool PngFile::Save(SDL_Surface* surface, const std::string& path, std::string* error) {
    std::string why;
    const std::string png = Encode(surface, &why);
    if (png.empty()) {
        SetError(error, "cannot write " + path + ": " + why);
        return false;
    }
    const PreferencesStore* store = PlayerPrefs::Store();
    const std::vector<std::filesystem::path> guarded =
        store ? store->OwnFiles() : std::vector<std::filesystem::path>{};
    // On failure `why` now holds the message from OutputFile.
    if (OutputFile::Write(path, png, guarded, why)) return true;
    SetError(error, why);
    return false;
}

bool PngFile::Save(const Sprite& sprite, const std::string& path, std::string* error) {
    // The surface will read width * height pixels, so a shorter buffer is refused. The sides are
    // widened before multiplying to avoid int overflow.
    if (sprite.width < 1 || sprite.height < 1 ||
        sprite.pixels.size() < static_cast<size_t>(sprite.width) * static_cast<size_t>(sprite.height)) {
        SetError(error, "cannot write " + path + ": the sprite has no pixels");
        return false;
    }
    // The sprite's R, G, B, A bytes are what RGBA32 names on every platform.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(sprite.pixels.data()), sprite.width,
                                           sprite.height, 32, sprite.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        SetError(error, "cannot write " + path + ": " + SDL_GetError());
        return false;
    }
    const bool ok = Save(surface, path, error);
    // The surface only borrowed the sprite's pixels, so freeing it leaves them alone; the sprite
    // must outlive the save.
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace Engine
