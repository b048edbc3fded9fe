#pragma once
#include <vector>

#include "engine/render/raster/PixelImage.h"

namespace Engine {

/// Lays images out on a grid for looking at them together: each in a square cell on a
/// two-tone checkerboard (so transparency shows), centred, shrunk to fit when larger.
class ContactSheet {
public:
    static PixelImage Compose(const std::vector<const PixelImage*>& images, int cellSize, int columns,
                              RasterColor dark, RasterColor light);

private:
    static PixelImage Shrunk(const PixelImage& image, int maxSide);
};

}  // namespace Engine
