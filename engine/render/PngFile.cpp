#include "engine/render/PngFile.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/ui/Sprite.h"

namespace Engine {
namespace {

void SetError(std::string* error, const std::string& message) {
    if (error) *error = message;
}

/// An SDL stream that appends what is written to a byte vector (`hidden.unknown.data1`).
SDL_RWops* VectorWriter(std::vector<uint8_t>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // The encoder only asks where it is; the stream is always at its end.
        if (whence != RW_SEEK_CUR && whence != RW_SEEK_END) return SDL_SetError("seeking is not supported");
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* out = static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
        const auto* from = static_cast<const uint8_t*>(data);
        out->insert(out->end(), from, from + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

/// Writes all of `bytes` to `fd`; false with errno set on the first failure.
bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::vector<uint8_t> PngFile::Encode(SDL_Surface* surface, std::string* error) {
    std::vector<uint8_t> bytes;
    if (!surface || surface->w < 1 || surface->h < 1) {
        SetError(error, "there is no picture to write");
        return bytes;
    }
    SDL_RWops* out = VectorWriter(bytes);
    if (!out || IMG_SavePNG_RW(surface, out, 0) != 0) {
        SetError(error, std::string("cannot encode the picture as PNG: ") + IMG_GetError());
        bytes.clear();
    }
    if (out) SDL_RWclose(out);
    return bytes;
}

bool PngFile::Save(SDL_Surface* surface, const std::string& path, std::string* error) {
    if (path.empty()) {
        SetError(error, "no file name for the picture");
        return false;
    }
    std::string why;
    const std::vector<uint8_t> bytes = Encode(surface, &why);
    if (bytes.empty()) {
        SetError(error, "cannot write " + path + ": " + why);
        return false;
    }
    // Non-blocking, so that a pipe without a reader is refused instead of waiting for one.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        SetError(error, "cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        SetError(error, "cannot write " + path + ": not a regular file");
        return false;
    }
    const bool written = WriteAll(fd, bytes);
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (written && closed) return true;
    SetError(error, "cannot write " + path + ": " + std::strerror(written ? errno : writeErrno));
    ::unlink(path.c_str());
    return false;
}

bool PngFile::Save(const Sprite& sprite, const std::string& path, std::string* error) {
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
        SetError(error, std::string("cannot write ") + path + ": " + SDL_GetError());
        return false;
    }
    const bool ok = Save(surface, path, error);
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace Engine
