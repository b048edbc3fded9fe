/*
 * Turns bytes into a zlib stream: header, deflate data, then a checksum of the input. Zlib picks
 * either Stored, which copies the bytes in length-prefixed blocks, or CompressFixed, which
 * replaces repeats with back-references. CompressFixed finds repeats through hash chains over
 * recent positions and emits symbols with Literal and Match, which share one BitWriter; that
 * writer must be flushed at the end or the last partial byte is lost.
 */
#include "engine/render/raster/DeflateEncoder.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr int kWindow = 32768;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
// Caps the candidates tried at each position, trading some compression for bounded time.
constexpr int kMaxChain = 48;
constexpr int kHashBits = 15;

constexpr std::array<uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                  15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                  67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint16_t, 30> kDistBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> kDistExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    /// Value bits, least significant first (header fields and extra bits).
    void Bits(uint32_t value, int count) {
        for (int i = 0; i < count; ++i) Bit((value >> i) & 1u);
    }
    /// A Huffman code, most significant bit first.
    void Code(uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1u);
    }
    // Pads a partial byte with zeros in its high bits; with no bits pending it writes nothing.
    void Flush() {
        if (used_ > 0) out_.push_back(current_);
        current_ = 0, used_ = 0;
    }

private:
    void Bit(uint32_t b) {
        current_ |= static_cast<uint8_t>(b << used_);
        if (++used_ == 8) Flush();
    }
    std::vector<uint8_t>& out_;
    uint8_t current_ = 0;
    int used_ = 0;
};

void Literal(BitWriter& w, int symbol) {
    if (symbol < 144)
        w.Code(0x30 + symbol, 8);
    else if (symbol < 256)
        w.Code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        w.Code(symbol - 256, 7);
    else
        w.Code(0xC0 + symbol - 280, 8);
}

// Each table search takes the largest base not above the value, and extra bits hold the rest.
// Length 20 gives base 19, symbol 269 and extra 1 in 2 bits; distance 100 gives base 97, code 13
// and extra 3 in 5 bits. Length must be at least 3 and distance at least 1, or the searches run
// below index 0.
void Match(BitWriter& w, int length, int distance) {
    int li = static_cast<int>(kLengthBase.size()) - 1;
    while (kLengthBase[li] > length) --li;
    Literal(w, 257 + li);
    w.Bits(length - kLengthBase[li], kLengthExtra[li]);
    int di = static_cast<int>(kDistBase.size()) - 1;
    while (kDistBase[di] > distance) --di;
    w.Code(di, 5);
    w.Bits(distance - kDistBase[di], kDistExtra[di]);
}

// Reads three bytes, so callers check that many remain. A collision costs only a wasted
// comparison, since the bytes themselves are compared.
uint32_t Hash(const uint8_t* p) {
    const uint32_t v = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    return (v * 2654435761u) >> (32 - kHashBits);
}

void CompressFixed(const uint8_t* data, size_t size, std::vector<uint8_t>& out) {
    BitWriter w(out);
    w.Bits(1, 1);  // final block
    w.Bits(1, 2);  // fixed Huffman codes
    std::vector<int> head(size_t{1} << kHashBits, -1);
    std::vector<int> prev(kWindow, -1);
    auto insert = [&](size_t pos) {
        if (pos + kMinMatch > size) return;
        const uint32_t h = Hash(data + pos);
        // Links to the previous position with this hash before head is overwritten; the ring
        // reuses a slot after 32768 positions.
        prev[pos % kWindow] = head[h];
        head[h] = static_cast<int>(pos);
    };
    size_t pos = 0;
    while (pos < size) {
        int bestLength = 0, bestDistance = 0;
        if (pos + kMinMatch <= size) {
            const int limit = static_cast<int>(std::min<size_t>(kMaxMatch, size - pos));
            int candidate = head[Hash(data + pos)];
            for (int chain = 0; candidate >= 0 && chain < kMaxChain; ++chain) {
                const int distance = static_cast<int>(pos) - candidate;
                if (distance > kWindow - 1 || distance <= 0) break;
                // The compared bytes may run past pos, so a match can overlap itself: six equal
                // bytes become one literal and a match of length 5 at distance 1.
                int length = 0;
                while (length < limit && data[candidate + length] == data[pos + length]) ++length;
                if (length > bestLength) {
                    bestLength = length, bestDistance = distance;
                    if (length == limit) break;
                }
                const int next = prev[candidate % kWindow];
                if (next >= candidate) break;  // slot reused by a newer position
                candidate = next;
            }
        }
        if (bestLength >= kMinMatch) {
            Match(w, bestLength, bestDistance);
            // Positions inside the match are indexed too, so later matches can start there;
            // inserting after the search keeps a position from finding itself.
            for (int i = 0; i < bestLength; ++i) insert(pos + i);
            pos += bestLength;
        } else {
            Literal(w, data[pos]);
            insert(pos);
            ++pos;
        }
    }
    Literal(w, 256);
    w.Flush();
}

void Stored(const uint8_t* data, size_t size, std::vector<uint8_t>& out) {
    size_t pos = 0;
    // Runs once even for empty input, since the stream needs a final block. The length field has
    // 16 bits, so 70000 bytes become blocks of 65535 and 4465.
    do {
        const size_t chunk = std::min<size_t>(65535, size - pos);
        out.push_back(pos + chunk == size ? 1 : 0);
        out.push_back(chunk & 0xFF);
        out.push_back(chunk >> 8);
        out.push_back(~chunk & 0xFF);
        out.push_back((~chunk >> 8) & 0xFF);
        out.insert(out.end(), data + pos, data + pos + chunk);
        pos += chunk;
    } while (pos < size);
}

}  // namespace

uint32_t DeflateEncoder::Adler32(const uint8_t* data, size_t size) {
    uint32_t a = 1, b = 0;
    for (size_t i = 0; i < size; ++i) {
        // Reducing at each step keeps both sums below 65521, so neither can overflow.
        a = (a + data[i]) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

std::vector<uint8_t> DeflateEncoder::Zlib(const uint8_t* data, size_t size, Mode mode) {
    std::vector<uint8_t> out = {0x78, 0x9C};
    if (mode == Mode::Stored)
        Stored(data, size, out);
    else
        CompressFixed(data, size, out);
    const uint32_t adler = Adler32(data, size);
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back((adler >> shift) & 0xFF);
    return out;
}

}  // namespace Engine
