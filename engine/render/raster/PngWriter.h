#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/raster/DeflateEncoder.h"
#include "engine/render/raster/PixelImage.h"

namespace Engine {

/// Writes PixelImages as 8-bit RGBA PNG files without any image library.
class PngWriter {
public:
    /// The complete PNG file. An empty image gives an empty vector (PNG has no 0-pixel images).
    static std::vector<uint8_t> Encode(const PixelImage& image,
                                       DeflateEncoder::Mode mode = DeflateEncoder::Mode::Fast);
    /// Encodes and writes the file; false with a message in `error` when that fails.
    static bool Save(const PixelImage& image, const std::string& path, std::string* error = nullptr);
    /// CRC-32 as PNG chunks use it.
    static uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
};

}  // namespace Engine
