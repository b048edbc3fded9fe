/*
 * Lays sprites out row by row on one SDL surface and saves it through PngFile. Each cell gets its
 * checkered background first and the sprite blended over it, so transparent areas show as checks.
 * The sheet is freed whether or not saving works.
 */
#include "tests/engine/render/art/ContactSheet.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/PngFile.h"

namespace EngineTests {

// `columns` must be at least 1, because the layout divides by it. Null entries in `sprites` are
// allowed.
bool SaveContactSheet(const std::vector<const Engine::Sprite*>& sprites, int cellSize, int columns,
                      const std::string& path, std::string* error) {
    const int gap = 4, pitch = cellSize + gap, count = static_cast<int>(sprites.size());
    // Rounds up, so 10 sprites in 8 columns need (10 + 7) / 8 = 2 rows. An empty list still gets
    // one row, which keeps the surface from being only a gap high.
    const int rows = std::max(1, (count + columns - 1) / columns);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, std::min(count, columns) * pitch + gap,
                                                        rows * pitch + gap, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return false;
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 12, 18, 36, 255));
    const int check = std::max(4, cellSize / 16);
    for (int i = 0; i < count; ++i) {
        const int ox = gap + (i % columns) * pitch, oy = gap + (i / columns) * pitch;
        for (int y = 0; y < cellSize; y += check) {
            for (int x = 0; x < cellSize; x += check) {
                const bool light = (x / check + y / check) % 2;
                // Squares at the right and bottom are trimmed to the cell. With a cell of 100 the
                // check is 6, so the last square starts at 96 and is 4 wide.
                SDL_Rect square{ox + x, oy + y, std::min(check, cellSize - x), std::min(check, cellSize - y)};
                SDL_FillRect(
                    sheet, &square,
                    SDL_MapRGBA(sheet->format, light ? 34 : 26, light ? 47 : 37, light ? 88 : 72, 255));
            }
        }
        const Engine::Sprite* s = sprites[i];
        // The cell stays as an empty checkerboard, so later sprites keep their places.
        if (!s || s->width < 1 || s->height < 1) continue;
        // Borrows the sprite's pixels without copying; freeing this surface leaves them alone. The
        // cast is there because SDL takes a non-const pointer, though the blit only reads from it.
        SDL_Surface* picture =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(s->pixels.data()), s->width, s->height,
                                               32, s->width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!picture) continue;
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
        // The cap at 1 keeps small sprites at their own size. A 272x136 sprite in a 136 cell gets
        // 0.5, so it is drawn 136x68 and starts 34 down.
        const float scale = std::min(1.0f, static_cast<float>(cellSize) / std::max(s->width, s->height));
        SDL_Rect to{0, 0, std::max(1, static_cast<int>(s->width * scale)),
                    std::max(1, static_cast<int>(s->height * scale))};
        to.x = ox + (cellSize - to.w) / 2;
        to.y = oy + (cellSize - to.h) / 2;
        SDL_BlitScaled(picture, nullptr, sheet, &to);
        SDL_FreeSurface(picture);
    }
    const bool ok = Engine::PngFile::Save(sheet, path, error);
    SDL_FreeSurface(sheet);
    return ok;
}

}  // namespace EngineTests
