/*
 * Parses a size such as "800x600" strictly, and writes the result only once both sides have passed
 * every check.
 */
#include "engine/render/PixelSize.h"

#include <charconv>

namespace Engine {

bool PixelSize::Parse(const std::string& text, PixelSize& out, std::string& error) {
    auto bad = [&] {
        error = "size must be WIDTHxHEIGHT with each side from " + std::to_string(kMinSide) + " to " +
                std::to_string(kMaxSide) + " pixels, got \"" + text + "\"";
        return false;
    };
    // Only a lower-case x, as the usage writes it: one spelling for scripts to match.
    size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return bad();
    int w = 0, h = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [wEnd, wErr] = std::from_chars(begin, begin + x, w);
    auto [hEnd, hErr] = std::from_chars(begin + x + 1, end, h);
    // from_chars stops at the first character that does not fit, so the end pointers must be
    // checked too: "800x600x2" reads 600 but stops before the second x and is refused.
    if (wErr != std::errc() || hErr != std::errc() || wEnd != begin + x || hEnd != end) return bad();
    if (w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide) return bad();
    out = {w, h};
    return true;
}

}  // namespace Engine
