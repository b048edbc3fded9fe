#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

/// A small zlib (RFC 1950/1951) encoder: greedy LZ77 matching with the fixed Huffman codes,
/// or uncompressed "stored" blocks. Enough for fast screenshots and generated images.
class DeflateEncoder {
public:
    enum class Mode { Stored, Fast };

    /// The data as a complete zlib stream (header, deflate blocks, Adler-32).
    static std::vector<uint8_t> Zlib(const uint8_t* data, size_t size, Mode mode = Mode::Fast);
    static uint32_t Adler32(const uint8_t* data, size_t size);
};

}  // namespace Engine
