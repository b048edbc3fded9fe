/*
 * Turns an image into a PNG byte stream and optionally stores it on disk. Encode writes the
 * signature and then three chunks in the order the format demands: IHDR, IDAT, IEND. The pixel
 * rows pass through FilteredRows, which makes them easier to compress, and then through
 * DeflateEncoder before they become the IDAT payload. Chunk frames each payload with its length
 * and checksum, and Save adds file handling and error messages around Encode.
 */
#include "engine/render/raster/PngWriter.h"

#include <array>
#include <cstdlib>
#include <fstream>

namespace Engine {
namespace {

// Each entry holds the result of shifting one byte value through eight single-bit steps, so Crc32
// can advance a whole byte per lookup. The function-local static is built once, on first use.
const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// PNG stores integers with the most significant byte first, so the top byte is pushed first
// whatever the machine's own order.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back((v >> shift) & 0xFF);
}

void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& payload) {
    PutU32(out, static_cast<uint32_t>(payload.size()));
    // Taken after the length is written, because the checksum covers the type and payload but not
    // the length field.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), payload.begin(), payload.end());
    PutU32(out, PngWriter::Crc32(&out[start], out.size() - start));
}

// Picks whichever neighbour lies closest to a + b - c, where a is left, b above and c above-left.
// For 50, 60 and 50 the estimate is 60, so b wins. Ties must resolve in the order a, b, c, as
// decoders repeat the same choice.
uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

/// Each row gets the filter with the smallest sum of absolute residuals, the usual heuristic.
std::vector<uint8_t> FilteredRows(const PixelImage& image) {
    const size_t pitch = static_cast<size_t>(image.Pitch());
    const uint8_t* px = image.Bytes().data();
    std::vector<uint8_t> out;
    out.reserve((pitch + 1) * image.Height());
    std::vector<uint8_t> zero(pitch, 0), candidate(pitch), best(pitch);
    for (int y = 0; y < image.Height(); ++y) {
        const uint8_t* row = px + y * pitch;
        // The first row has no row above it, so its upper neighbours are read as zeros.
        const uint8_t* up = y > 0 ? row - pitch : zero.data();
        long bestScore = -1;
        uint8_t bestFilter = 0;
        for (uint8_t filter = 0; filter < 5; ++filter) {
            long score = 0;
            for (size_t i = 0; i < pitch; ++i) {
                // Neighbours sit four bytes back because filtering compares the same channel of
                // adjacent pixels. They come from the unfiltered image, which is what a decoder
                // has rebuilt by then.
                const int a = i >= 4 ? row[i - 4] : 0, b = up[i], c = i >= 4 ? up[i - 4] : 0;
                int predictor = 0;
                switch (filter) {
                    case 1:
                        predictor = a;
                        break;
                    case 2:
                        predictor = b;
                        break;
                    case 3:
                        predictor = (a + b) / 2;
                        break;
                    case 4:
                        predictor = Paeth(a, b, c);
                        break;
                    default:
                        break;
                }
                candidate[i] = static_cast<uint8_t>(row[i] - predictor);
                // The residual wraps modulo 256, so it is scored as a signed distance from zero:
                // 250 stands for -6 and costs 6.
                score += candidate[i] < 128 ? candidate[i] : 256 - candidate[i];
            }
            // A negative bestScore marks that no filter has been tried yet, and on a tie the lower
            // filter number stays. After the swap, candidate holds stale bytes, which the next
            // pass overwrites completely.
            if (bestScore < 0 || score < bestScore)
                bestScore = score, bestFilter = filter, best.swap(candidate);
        }
        out.push_back(bestFilter);
        out.insert(out.end(), best.begin(), best.end());
    }
    return out;
}

}  // namespace

// Inverting on entry and exit lets calls be chained: passing an earlier result as crc continues
// that checksum over further data.
uint32_t PngWriter::Crc32(const uint8_t* data, size_t size, uint32_t crc) {
    const auto& table = CrcTable();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::vector<uint8_t> PngWriter::Encode(const PixelImage& image, DeflateEncoder::Mode mode) {
    if (image.Empty()) return {};
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(image.Width()));
    PutU32(header, static_cast<uint32_t>(image.Height()));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, adaptive filters, no interlace
    Chunk(out, "IHDR", header);
    const std::vector<uint8_t> rows = FilteredRows(image);
    Chunk(out, "IDAT", DeflateEncoder::Zlib(rows.data(), rows.size(), mode));
    Chunk(out, "IEND", {});
    return out;
}

bool PngWriter::Save(const PixelImage& image, const std::string& path, std::string* error) {
    auto fail = [&](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    if (image.Empty()) return fail("cannot write an empty image to " + path);
    const std::vector<uint8_t> bytes = Encode(image);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return fail("cannot open " + path + " for writing");
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered data, so the test that follows also catches failures that appear
    // only at that point.
    file.close();
    if (!file) return fail("could not write all of " + path);
    return true;
}

}  // namespace Engine
