/*
 * Arranges images in a grid on one sheet. Compose sizes the sheet from the image count, then
 * paints each cell's checkerboard and draws the image on it, so the pattern must come first.
 * Shrunk supplies the fitted image, averaging source pixels when it is too large and copying it
 * otherwise.
 */
#include "engine/render/raster/ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace Engine {

PixelImage ContactSheet::Compose(const std::vector<const PixelImage*>& images, int cellSize, int columns,
                                 RasterColor dark, RasterColor light) {
    cellSize = std::max(cellSize, 8);
    columns = std::max(columns, 1);
    const int count = static_cast<int>(images.size());
    // Rounds up, so 7 images in 3 columns take (7 + 2) / 3 = 3 rows; an empty list still gets one
    // row.
    const int rows = std::max(1, (count + columns - 1) / columns);
    const int gap = 4;
    const int pitch = cellSize + gap;
    PixelImage sheet(std::min(count, columns) * pitch + gap, rows * pitch + gap);
    sheet.Clear(dark.Mixed(RasterColor::Black(), 0.5f));
    const int check = std::max(4, cellSize / 16);
    for (int i = 0; i < count; ++i) {
        const int ox = gap + (i % columns) * pitch, oy = gap + (i / columns) * pitch;
        for (int y = 0; y < cellSize; ++y) {
            for (int x = 0; x < cellSize; ++x)
                sheet.Set(ox + x, oy + y, ((x / check + y / check) % 2) ? light : dark);
        }
        // A null or empty image leaves its checkerboard bare but keeps its place in the grid.
        if (!images[i] || images[i]->Empty()) continue;
        const PixelImage fitted = Shrunk(*images[i], cellSize);
        sheet.DrawImage(fitted, ox + (cellSize - fitted.Width()) / 2, oy + (cellSize - fitted.Height()) / 2);
    }
    return sheet;
}

PixelImage ContactSheet::Shrunk(const PixelImage& image, int maxSide) {
    const int longest = std::max(image.Width(), image.Height());
    if (longest <= maxSide) return image;
    const float scale = static_cast<float>(maxSide) / longest;
    const int w = std::max(1, static_cast<int>(std::lround(image.Width() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(image.Height() * scale)));
    PixelImage out(w, h);
    // Box filter over the source pixels each target pixel covers, weighted by alpha.
    for (int y = 0; y < h; ++y) {
        // Each target row starts where the last one ended: 100 rows into 21 gives 0-3, then 4-8.
        // The + 1 keeps at least one source row.
        const int sy0 = y * image.Height() / h, sy1 = std::max(sy0 + 1, (y + 1) * image.Height() / h);
        for (int x = 0; x < w; ++x) {
            const int sx0 = x * image.Width() / w, sx1 = std::max(sx0 + 1, (x + 1) * image.Width() / w);
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = sy0; sy < sy1; ++sy) {
                for (int sx = sx0; sx < sx1; ++sx) {
                    const RasterColor c = image.At(sx, sy);
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            }
            const float n = static_cast<float>((sy1 - sy0) * (sx1 - sx0));
            // Dividing by summed alpha restores straight colour: one opaque red pixel among three
            // transparent ones gives full red at alpha 0.25.
            out.Set(x, y, a > 0 ? RasterColor{r / a, g / a, b / a, a / n} : RasterColor::Transparent());
        }
    }
    return out;
}

}  // namespace Engine
